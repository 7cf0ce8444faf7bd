// Registers the built-in templates and skeleton data paths of the resource store: the sound player's
// objects and managers, and placeholders for the battle templates whose own subsystems replace them.
#pragma once

namespace engine {
class Resources;
}

namespace BuiltInResources {

// Call once per engine, before the first scene; a later registration of a path replaces these.
void Register(engine::Resources& resources);

}  // namespace BuiltInResources
