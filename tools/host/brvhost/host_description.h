// What a brvhost description asks for: the host's records as hostdata
// holds them, plus the files, archives and segments around them. The
// parser (parse_*.cc) fills it; the writers (write_*.cc) lay it out.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hostdata/file_base_record.h"
#include "hostdata/file_record.h"
#include "hostdata/message_record.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/msg_ptr_file.h"
#include "hostdata/remote_mail_map.h"
#include "hostdata/system_record.h"
#include "hostdata/user_record.h"
#include "tools/runtime/archive/file_moment.h"

namespace brv {

// Bytes of a file or archive member: text lines, hex bytes or a size.
struct FileContents {
  std::string bytes;  // the data, when not only a size
  uint64_t size = 0;  // with sizeOnly: length of zero bytes
  bool sizeOnly = true;
  bool sparse = false;  // sizeOnly: a hole instead of written zeros
};

struct DriveMapping {
  int line = 0;
  char letter = 0;
  std::string directory;  // as given (relative to the root)
};

struct UserEntry {
  int line = 0;
  uint32_t id = 0;
  UserRecord record;
  enum class Index { listed, deleted, none } index = Index::listed;
};

struct MsgGroupEntry {
  int line = 0;
  int group = 0;  // 0 to 255; 0 has no msgbase.brv record
  MsgBaseRecord record;
  std::string letters;  // bases whose text directories are made
};

// A message already in a base: its MSG.DAT record and its text file.
struct MessageEntry {
  int line = 0;
  MessageRecord record;                                   // position byte set when written
  std::optional<uint32_t> senderSystem, recipientSystem;  // else the serial
  std::optional<uint8_t> systemByte, baseFlag;            // else system's, group's
  std::vector<std::string> lines;
  bool textFile = true;
};

struct FileBaseEntry {
  int line = 0;
  int base = 0;  // 1 to 255
  FileBaseRecord record;
  bool createDataFile = true;
};

struct FileRecordEntry {
  int line = 0;
  int base = 0;                     // which data file (0: ses_dir\FILE.DAT)
  std::string dataFile;             // explicit data file, else from the base
  std::optional<uint8_t> position;  // else index mod 256
  FileRecord record;
};

struct DiskFile {
  int line = 0;
  std::string path;
  FileContents contents;
  std::optional<FileMoment> date;
  bool readOnly = false;
};

struct Directory {
  int line = 0;
  std::string path;
  std::optional<FileMoment> date;
};

struct ZipMember {
  int line = 0;
  std::string name;
  FileContents contents;
  std::optional<FileMoment> date;
};

struct ZipArchive {
  int line = 0;
  std::string path;
  std::optional<FileMoment> date;
  std::vector<ZipMember> members;
};

struct CatalogueLine {
  int line = 0;
  int base = 0;
  char area = 0;  // as stored (case kept)
  char drive = 0;
  std::optional<uint16_t> index;  // else the next one of its file
  std::string directory;
};

// A text file at a path given or at its default place in the tree.
struct TextFile {
  int line = 0;
  std::string kind;  // "anchor", "qwkmap", "compress", "remap"
  std::string path;  // empty: default place
  std::string bytes;
};

struct RemoteMailEntry {
  int line = 0;
  std::string path;  // empty: ses_dir\RMAIL.MAP
  RemoteMailMap record;
};

struct PointerFileEntry {
  int line = 0;
  uint32_t user = 0;
  bool inPacketDir = true;  // pkt_dir\mp<id>.ptr
  bool inArchive = false;   // ptr_dir\dp<id>.zip holding mp<id>.ptr
  // The pointer file's date. An old one by default: the archiver's update
  // packs a member only when the file is newer than the packed copy (at
  // two-second resolution), so a file unpacked and rewritten in the same
  // moment as it was made would not be packed back.
  FileMoment date{2020, 1, 1, 0, 0, 0};
  MsgPtrFile file;
};

struct OnlineUser {
  int line = 0;
  int node = 0;
  uint32_t user = 0;
  uint32_t size = UserRecord::kSize;
};

struct NodeData {
  int line = 0;
  int node = 0;
  std::optional<std::string> sesDir;
  uint32_t size = SystemRecord::kSize;
};

struct HostDescription {
  std::vector<DriveMapping> drives;
  std::string shareMem;  // empty: BRV_SHAREMEM or its default
  int shareMemLine = 0;

  bool hasSystem = false;
  int systemLine = 0;
  SystemRecord system;
  std::string systemFile;  // empty: pgm_dir\brvsinit.<node>
  int systemCopies = 1;
  bool makeSystemDirectories = true;

  std::map<uint32_t, UserEntry> users;
  std::map<int, MsgGroupEntry> msgGroups;
  int msgBaseRecords = 0;  // at least this many in msgbase.brv
  int msgBaseRecordsLine = 0;
  std::vector<MessageEntry> messages;
  std::map<int, FileBaseEntry> fileBases;
  int fileBaseRecords = 0;  // at least this many in filebase.brv
  int fileBaseRecordsLine = 0;
  std::vector<FileRecordEntry> fileRecords;
  std::vector<Directory> directories;
  std::vector<DiskFile> files;
  std::vector<ZipArchive> zips;
  std::vector<CatalogueLine> catalogues;
  std::vector<TextFile> textFiles;
  std::vector<RemoteMailEntry> remoteMail;
  std::map<uint32_t, PointerFileEntry> pointerFiles;
  std::vector<OnlineUser> online;
  std::vector<NodeData> nodeData;
};

}  // namespace brv
