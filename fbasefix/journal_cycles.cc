#include "fbasefix/journal_cycles.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace brv {
namespace {

// For every entry, the entry whose `before` is the record its `after`
// brings (the two differ only in the position byte).
bool findSources(const SortJournal& journal, std::vector<size_t>* source) {
  auto body = [](const RecordImage& image) {
    return std::string(image.begin() + 1, image.end());
  };
  std::unordered_map<std::string, std::vector<size_t>> origins;
  for (size_t k = 0; k < journal.entries.size(); ++k) {
    origins[body(journal.entries[k].before)].push_back(k);
  }
  source->assign(journal.entries.size(), 0);
  for (size_t k = 0; k < journal.entries.size(); ++k) {
    auto found = origins.find(body(journal.entries[k].after));
    if (found == origins.end() || found->second.empty()) return false;
    (*source)[k] = found->second.back();
    found->second.pop_back();
  }
  return true;
}

}  // namespace

JournalCycles cyclesOf(const SortJournal& journal) {
  JournalCycles cycles;
  size_t n = journal.entries.size();
  cycles.rearranged = findSources(journal, &cycles.source);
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
    for (size_t j = k; cycles.cycle[j] == kNone; j = cycles.source[j]) cycles.cycle[j] = cycles.count;
    ++cycles.count;
  }
  return cycles;
}

}  // namespace brv
