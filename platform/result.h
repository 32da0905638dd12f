// Host result codes. Every platform call answers with one of these 16-bit
// codes, as the host's own system did; messages print them with "%u".
#pragma once

#include <cstdint>
#include <iosfwd>

namespace brv {

// A host code. No call may drop one unseen: the type is [[nodiscard]], so a
// dropped result is a build error (a deliberate drop says (void) and why).
// Messages print the code through code().
class [[nodiscard]] Result {
 public:
  constexpr Result() = default;
  constexpr explicit Result(uint16_t code) : code_(code) {}
  constexpr uint16_t code() const { return code_; }
  friend constexpr bool operator==(Result, Result) = default;

 private:
  uint16_t code_ = 0;
};

namespace rc {
inline constexpr Result ok{0};
inline constexpr Result fileNotFound{2};
inline constexpr Result pathNotFound{3};
inline constexpr Result tooManyOpenFiles{4};
inline constexpr Result accessDenied{5};
inline constexpr Result invalidHandle{6};
inline constexpr Result notEnoughMemory{8};
inline constexpr Result invalidDrive{15};
inline constexpr Result noMoreFiles{18};
inline constexpr Result generalFailure{31};
inline constexpr Result sharingViolation{32};
inline constexpr Result lockViolation{33};
inline constexpr Result fileExists{80};
inline constexpr Result invalidParameter{87};
inline constexpr Result diskFull{112};
inline constexpr Result nameTooLong{206};
}  // namespace rc

// Writes the code, for test reports and diagnostics in streams.
std::ostream& operator<<(std::ostream& out, Result result);

// Maps an errno value to its host code. `onLastComponent` tells ENOENT on
// the file itself (2) from ENOENT on a directory on the way (3).
Result resultFromErrno(int err, bool onLastComponent = true);

}  // namespace brv
