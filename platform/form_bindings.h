// FormBindings: a window class's fields and handlers by name, for its layout.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/events.h"
#include "platform/object.h"

namespace platform {

// What a window class tells its layout: the field that holds each named
// component, and each handler by its name. The layout may create only the
// components listed here, must create all of them, and may bind only the
// handlers listed here.
class FormBindings {
public:
    using AnyHandler = std::variant<TNotifyEvent, TKeyEvent, TKeyPressEvent>;

    template <typename Kind>
    FormBindings& Component(const std::string& name, Kind*& field) {
        fields_[name] = [&field](TComponent& component) {
            auto* typed = dynamic_cast<Kind*>(&component);
            if (typed != nullptr) field = typed;
            return typed != nullptr;
        };
        return *this;
    }

    template <typename Form>
    FormBindings& Handler(const std::string& name, Form* form, void (Form::*method)(TObject*)) {
        handlers_[name] = TNotifyEvent([form, method](TObject* sender) { (form->*method)(sender); });
        return *this;
    }

    template <typename Form>
    FormBindings& Handler(const std::string& name, Form* form,
                          void (Form::*method)(TObject*, std::uint16_t&, TShiftState)) {
        handlers_[name] = TKeyEvent([form, method](TObject* sender, std::uint16_t& key, TShiftState shift) {
            (form->*method)(sender, key, shift);
        });
        return *this;
    }

    template <typename Form>
    FormBindings& Handler(const std::string& name, Form* form, void (Form::*method)(TObject*, char&)) {
        handlers_[name] = TKeyPressEvent([form, method](TObject* sender, char& key) {
            (form->*method)(sender, key);
        });
        return *this;
    }

    enum class BindOutcome { Bound, Unknown, WrongKind };
    // Stores the component in its field.
    BindOutcome Bind(TComponent& component);
    // The listed components that no layout entry has filled.
    std::vector<std::string> Unbound() const;
    // The handler of that name, or none.
    const AnyHandler* FindHandler(const std::string& name) const;

private:
    std::map<std::string, std::function<bool(TComponent&)>> fields_;
    std::map<std::string, bool> bound_;
    std::map<std::string, AnyHandler> handlers_;
};

}  // namespace platform
