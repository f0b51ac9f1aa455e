// The platform's error kinds with their code page 932 messages.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace platform {

// Root of the platform's error kinds. The message is code page 932 text, the
// same encoding as everything the engine handles; front ends convert it when
// they show it.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    const std::string& Message() const noexcept { return message_; }
    // The kind's own name, shown when a failure ends the program at start-up.
    virtual std::string_view ClassName() const noexcept { return "Exception"; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A file could not be opened (or read) by its name.
class EFOpenError : public Exception {
public:
    static EFOpenError ForFile(std::string_view fileName);
    std::string_view ClassName() const noexcept override { return "EFOpenError"; }

private:
    using Exception::Exception;
};

// A list was asked for an entry it does not hold.
class EListError : public Exception {
public:
    EListError();
    std::string_view ClassName() const noexcept override { return "EListError"; }
};

// A text is no integer.
class EConvertError : public Exception {
public:
    static EConvertError NotAnInteger(std::string_view text);
    std::string_view ClassName() const noexcept override { return "EConvertError"; }

private:
    using Exception::Exception;
};

// The system has no timer left to give.
class EOutOfResources : public Exception {
public:
    EOutOfResources();
    std::string_view ClassName() const noexcept override { return "EOutOfResources"; }
};

// A window layout that cannot be built as it stands. The message is code
// page 932 text naming the layout and what is wrong with it.
class EReadError : public Exception {
public:
    using Exception::Exception;
    std::string_view ClassName() const noexcept override { return "EReadError"; }
};

}  // namespace platform
