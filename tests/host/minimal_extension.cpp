// The smallest extension library: a page with one label, its exports made by
// NATAL_EXTENSION_EXPORTS as a page library makes them.

#include "framework/extension.h"

namespace {

using namespace natal::framework;

class OneLabelPage : public TIWAppForm {
public:
    OneLabelPage() { Greeting.Caption = "Hello"; }
    TIWLabel Greeting{*this, "Greeting"};
};

ExtensionDefinition Define() {
    ExtensionDefinition definition;
    definition.description = "Minimal";
    definition.start = [](const InstallationSettings& settings) {
        return std::make_unique<Application>(
            std::make_unique<TIWServerControllerBase>(),
            [] { return std::make_unique<OneLabelPage>(); }, settings.ForApplication());
    };
    return definition;
}

}  // namespace

NATAL_EXTENSION_EXPORTS(Define)
