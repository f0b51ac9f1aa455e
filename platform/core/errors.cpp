// The platform's error kinds with their code page 932 messages.
#include "platform/core/errors.h"

#include <utility>

namespace platform {
namespace {

// Code page 932 bytes of the platform's message texts.
constexpr std::string_view kFileOpenBefore = "\xcc\xa7\xb2\xd9\x20";  // "ﾌｧｲﾙ "
// The spaces that set the name apart sit in the constants: one ends kFileOpenBefore and one starts
// this text, so Joined adds no separator.
constexpr std::string_view kFileOpenAfter =
    "\x20\x82\xcd\x8a\x4a\x82\xaf\x82\xdc\x82\xb9\x82\xf1";  // " は開けません"
constexpr std::string_view kListIndex =
    "\xd8\xbd\xc4\x82\xcc\xb2\xdd\xc3\xde\xaf\xb8\xbd\x82\xaa\x94\xcd\x88\xcd"
    "\x82\xf0\x92\xb4\x82\xa6\x82\xc4\x82\xa2\x82\xdc\x82\xb7";  // "ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています"
// Starts with the closing quote; the opening one comes from NotAnInteger.
constexpr std::string_view kNotIntegerAfter =
    "\x27\x20\x82\xcd\x90\xae\x90\x94\x82\xc5\x82\xcd\x82\xa0\x82\xe8\x82\xdc"
    "\x82\xb9\x82\xf1";  // "' は整数ではありません"
constexpr std::string_view kNoTimer =
    "\xc0\xb2\xcf\xb0\x82\xf0\x8e\xe6\x93\xbe\x82\xc5\x82\xab\x82\xdc\x82\xb9"
    "\x82\xf1";  // "ﾀｲﾏｰを取得できません"

// Joins raw bytes without conversion, so the middle piece must already be code page 932 for the
// message to hold a single encoding.
std::string Joined(std::string_view a, std::string_view b, std::string_view c) {
    std::string text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

}  // namespace

// what() hands out a C string, so a NUL byte inside the message ends it there, while Message()
// still gives the whole text.
Exception::Exception(std::string message) : message_(std::move(message)) {}

EFOpenError EFOpenError::ForFile(std::string_view fileName) {
    return EFOpenError(Joined(kFileOpenBefore, fileName, kFileOpenAfter));
}

EListError::EListError() : Exception(std::string(kListIndex)) {}

EConvertError EConvertError::NotAnInteger(std::string_view text) {
    // StrToInt passes its text untrimmed, so " 12a" is quoted with its leading space.
    return EConvertError(Joined("'", text, kNotIntegerAfter));
}

EOutOfResources::EOutOfResources() : Exception(std::string(kNoTimer)) {}

}  // namespace platform
