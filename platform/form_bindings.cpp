// FormBindings: a window class's fields and handlers by name, for its layout.
#include "platform/form_bindings.h"

namespace platform {

// Looks a component up by name, stores it through the assigner registered under that name, and
// records the names filled so that Unbound can list the rest.
FormBindings::BindOutcome FormBindings::Bind(TComponent& component) {
    const auto field = fields_.find(component.Name());
    if (field == fields_.end()) return BindOutcome::Unknown;
    // A component of the wrong class leaves the field untouched and its name unrecorded, so
    // Unbound still lists it.
    if (!field->second(component)) return BindOutcome::WrongKind;
    bound_[component.Name()] = true;
    return BindOutcome::Bound;
}

std::vector<std::string> FormBindings::Unbound() const {
    std::vector<std::string> names;
    for (const auto& [name, assign] : fields_) {
        if (!bound_.contains(name)) names.push_back(name);
    }
    return names;
}

const FormBindings::AnyHandler* FormBindings::FindHandler(const std::string& name) const {
    const auto found = handlers_.find(name);
    return found == handlers_.end() ? nullptr : &found->second;
}

}  // namespace platform
