// The picture sheets of the window frames, added to an art registry.
#pragma once

namespace art {

class ArtRegistry;

// Everything below at once.
void addFrameSheets(ArtRegistry& registry);

// The larger windows' title bars, edges, caption buttons and small pictures.
void addFormStyleSheets(ArtRegistry& registry);
// The Mac-like and Linux-like frames and button groups of the larger windows.
void addFormStyleMacLinuxSheets(ArtRegistry& registry);
// The launcher's bezel, edge tiles and strip icon.
void addFormStyleLoaderSheets(ArtRegistry& registry);
// The tool windows' title bars, edges and close button.
void addFormSmallStyleSheets(ArtRegistry& registry);

} // namespace art
