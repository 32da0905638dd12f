#include "fbasefix/journal_cycles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace brv {
namespace {

// A record's bytes but for its position byte, hashed a word at a time (in
// the machine's byte order: the hash lives only for this call). Records are
// matched by these bytes, and a sort of 32000 records matches each once.
uint64_t bodyHash(const RecordImage& image) {
  uint64_t hash = 0x9E3779B97F4A7C15u;
  size_t i = 1;
  for (; i + 8 <= image.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, image.data() + i, sizeof word);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 29;
  }
  for (; i < image.size(); ++i) hash = (hash ^ image[i]) * 0x100000001B3u;
  return hash;
}

int compareBodies(const RecordImage& a, const RecordImage& b) {
  return std::memcmp(a.data() + 1, b.data() + 1, a.size() - 1);
}

// For every entry, the entry whose `before` is the record its `after`
// brings (the two differ only in the position byte). Of several equal
// `before` images the latest entry is taken first.
bool findSources(const SortJournal& journal, std::vector<size_t>* source) {
  const std::vector<JournalEntry>& entries = journal.entries;
  const size_t n = entries.size();
  struct Keyed {
    uint64_t hash;
    size_t entry;
  };
  std::vector<Keyed> befores(n);
  for (size_t k = 0; k < n; ++k) befores[k] = {bodyHash(entries[k].before), k};
  auto less = [&](const Keyed& a, const Keyed& b) {
    if (a.hash != b.hash) return a.hash < b.hash;
    int order = compareBodies(entries[a.entry].before, entries[b.entry].before);
    return order != 0 ? order < 0 : a.entry < b.entry;
  };
  std::sort(befores.begin(), befores.end(), less);
  // left[g]: how many of the equal images that start at g are not taken.
  std::vector<size_t> left(n, 0);
  for (size_t g = 0; g < n;) {
    size_t end = g + 1;
    while (end < n && befores[end].hash == befores[g].hash &&
           compareBodies(entries[befores[end].entry].before, entries[befores[g].entry].before) == 0)
      ++end;
    left[g] = end - g;
    g = end;
  }
  source->assign(n, 0);
  for (size_t k = 0; k < n; ++k) {
    const RecordImage& wanted = entries[k].after;
    Keyed probe{bodyHash(wanted), 0};
    auto at = std::lower_bound(befores.begin(), befores.end(), probe,
                               [&](const Keyed& a, const Keyed& p) {
                                 if (a.hash != p.hash) return a.hash < p.hash;
                                 return compareBodies(entries[a.entry].before, wanted) < 0;
                               });
    if (at == befores.end() || at->hash != probe.hash ||
        compareBodies(entries[at->entry].before, wanted) != 0)
      return false;
    size_t g = static_cast<size_t>(at - befores.begin());
    if (left[g] == 0) return false;
    (*source)[k] = befores[g + --left[g]].entry;
  }
  return true;
}

// The journal's own sources, when they name every entry once and each
// brings its source's record.
bool knownSources(const SortJournal& journal, std::vector<size_t>* source) {
  const size_t n = journal.entries.size();
  if (journal.sources.size() != n) return false;
  std::vector<uint8_t> named(n, 0);
  source->assign(n, 0);
  for (size_t k = 0; k < n; ++k) {
    size_t s = journal.sources[k];
    if (s >= n || named[s] ||
        compareBodies(journal.entries[k].after, journal.entries[s].before) != 0)
      return false;
    named[s] = 1;
    (*source)[k] = s;
  }
  return true;
}

}  // namespace

JournalCycles cyclesOf(const SortJournal& journal) {
  JournalCycles cycles;
  size_t n = journal.entries.size();
  cycles.rearranged = knownSources(journal, &cycles.source) || findSources(journal, &cycles.source);
  cycles.dest.assign(n, 0);
  if (!cycles.rearranged) {
    for (size_t k = 0; k < n; ++k) cycles.source[k] = cycles.dest[k] = k;
    cycles.cycle.assign(n, 0);
    cycles.count = 1;
    return cycles;
  }
  for (size_t k = 0; k < n; ++k) cycles.dest[cycles.source[k]] = k;
  constexpr size_t kNone = SIZE_MAX;
  cycles.cycle.assign(n, kNone);
  for (size_t k = 0; k < n; ++k) {
    if (cycles.cycle[k] != kNone) continue;
    for (size_t j = k; cycles.cycle[j] == kNone; j = cycles.source[j])
      cycles.cycle[j] = cycles.count;
    ++cycles.count;
  }
  return cycles;
}

}  // namespace brv
