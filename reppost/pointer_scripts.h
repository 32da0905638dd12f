// The two command scripts that move a caller's pointer file between the
// packet directory and its archive: postunzp.cmd unpacks mp<id>.ptr from
// dp<id>.zip, postfini.cmd packs it back and deletes it. Both return to the
// program directory and delete themselves.
#pragma once

#include <cstdint>
#include <string>

namespace brv {

struct ScriptDirs {
  std::string packetDir;   // pkt_dir
  std::string programDir;  // pgm_dir
  std::string pointerDir;  // ptr_dir
};

// `templateText` with its first "%s" replaced by `argument` (no other
// placeholder is acted on: the template is the sysop's text).
std::string fillTemplate(const std::string& templateText, const std::string& argument);

// postfini.cmd for user number `user`; `compressTemplate` is the archiver
// template for zip, operation C.
std::string packScript(const ScriptDirs& dirs, const std::string& compressTemplate, uint32_t user);
// True when `text` is exactly the postfini.cmd packScript writes now for
// some user number: only such a script found in pkt_dir may run.
bool isPackScript(const std::string& text, const ScriptDirs& dirs,
                  const std::string& compressTemplate);

// postunzp.cmd; `extractTemplate` is the template for zip, operation D.
std::string unpackScript(const ScriptDirs& dirs, const std::string& extractTemplate, uint32_t user);

}  // namespace brv
