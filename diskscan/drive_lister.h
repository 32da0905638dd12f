// DISKSCAN's work: lists every file of one drive into "<drive>.DIR" in the
// current directory. The drive's directories come from the tree command,
// each directory's files from the directory search.
#pragma once

namespace brv {

// Lists drive `drive` (an upper-case letter). Returns the exit code.
int listDrive(char drive);

}  // namespace brv
