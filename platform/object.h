// TObject: what every handler receives as its sender.
#pragma once

#include <string>
#include <utility>

namespace platform {

// What every handler receives as its sender.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A part of a form that its layout names.
class TComponent : public TObject {
public:
    const std::string& Name() const { return name_; }

protected:
    explicit TComponent(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace platform
