/*
 * Packs pictures into textures and remembers by key where each one went. Add finds room, uploads
 * the pixels and works out the mapping from picture units to texture coordinates; Find returns
 * that patch and stamps it with the current frame. EndFrame reads those stamps to choose which
 * textures to drop when memory runs over budget. A dropped picture is simply no longer found, and
 * has to be added again.
 */
#include "engine/draw/render/atlas.h"

#include <stb_rect_pack.h>

#include <optional>

namespace {

constexpr int kPageSide = 2048;
constexpr int kMostSharedPixels = 512 * 512;
// At four bytes a pixel a shared page takes 16 MiB, so two fit and a third goes over.
constexpr size_t kBudgetBytes = 36 << 20;
// How many frames a patch counts as in use after it was drawn.
constexpr int kRecentFrames = 20;
// A page stays while at least this share of it is in use.
constexpr float kBusyShare = 0.2f;

}  // namespace

// A texture and, if shared, its packer. An empty skyline marks a sheet that holds one picture. The
// packer keeps pointers into itself and into the skyline, so a sheet must stay where it was built,
// which the list sees to.
struct Atlas::Sheet {
  Sheet(Device& device, Cell side, bool shared)
      : texture(device.MakeTexture(side)), size(side), skyline(shared ? side.x : 0) {
    if (shared) stbrp_init_target(&packer, size.x, size.y, skyline.data(), size.x);
  }

  std::optional<Cell> Pack(Cell wanted) {
    stbrp_rect rect{.w = wanted.x, .h = wanted.y};
    if (skyline.empty() || !stbrp_pack_rects(&packer, &rect, 1)) return std::nullopt;
    return Cell(rect.x, rect.y);
  }

  std::unique_ptr<Texture> texture;
  Cell size;
  std::vector<stbrp_node> skyline;
  stbrp_context packer{};
};

// A picture without ink keeps an empty `padded`. For one with clear pixels the core grows from the
// middle of the ink, and is empty if that pixel is not solid.
Atlas::Picture::Picture(const Bitmap& whole) : wholeSize(whole.Size()), inked(whole.Inked()) {
  if (inked.size.x == 0) return;
  padded = whole.Padded(inked);
  opaque = padded.IsOpaque();
  if (!opaque) padded.Bleed();
  core = opaque ? inked : whole.OpaqueAround(inked.at + inked.size / 2);
}

Atlas::Atlas(Device& device) : device_(device) {}
Atlas::~Atlas() = default;

const Patch* Atlas::Find(Key key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUse = frame_;
  return &found->second.patch;
}

const Patch& Atlas::Add(Key key, const Picture& picture, const Bounds& box) {
  // These names bind by position, so they must follow the order of Picture's members.
  const auto& [wholeSize, inked, core, padded, opaque] = picture;
  // Stored even so, with a null texture: Find then tells a known empty picture from an unknown
  // one.
  if (inked.size.x == 0) return entries_[key].patch;

  const auto [sheet, at] = FindRoom(padded.Size());
  sheet->texture->Write(padded, at);

  // Rows run down and units up.
  const Vec2 unitsPerPixel = box.Size() / Vec2(wholeSize) * Vec2(1, -1);
  // With a box from (0, 0) to (100, 50) and 200 by 100 pixels, the pixels at (20, 10) sized (40,
  // 20) become (10, 35) to (30, 45).
  const auto inUnits = [&](const PixelRect& pixels) -> Bounds {
    const Vec2 first = Vec2(box.min.x, box.max.y) + Vec2(pixels.at) * unitsPerPixel;
    const Vec2 last = first + Vec2(pixels.size) * unitsPerPixel;
    return {{first.x, last.y}, {last.x, first.y}};
  };
  // Chosen so that `uvOrigin + point * uvScale` gives the first pixel inside the border at the
  // ink's top left; hence the `at + 1`.
  const Vec2 topLeft(inUnits(inked).min.x, inUnits(inked).max.y);
  const Vec2 uvScale = 1.f / (unitsPerPixel * Vec2(sheet->size));
  const Patch patch{.texture = sheet->texture.get(),
                    .box = inUnits(inked),
                    .uvOrigin = Vec2(at + 1) / Vec2(sheet->size) - topLeft * uvScale,
                    .uvScale = uvScale,
                    .solid = opaque && sheet->skyline.empty(),
                    .core = inUnits(core)};
  return (entries_[key] = {patch, sheet, padded.Size().x * padded.Size().y, frame_}).patch;
}

// The size includes the border. A long strip may be small in area and still too wide for a page,
// so both are tested. Whatever passes fits an empty page, so the last Pack succeeds.
std::pair<Atlas::Sheet*, Cell> Atlas::FindRoom(Cell size) {
  if (size.x * size.y > kMostSharedPixels || std::max(size.x, size.y) > kPageSide)
    return {&sheets_.emplace_back(device_, size, false), {}};
  // The newest page first: what appears together then lies together.
  for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) {
    if (const auto at = sheet->Pack(size)) return {&*sheet, *at};
  }
  Sheet& page = sheets_.emplace_back(device_, Cell(kPageSide), true);
  return {&page, *page.Pack(size)};
}

// Dropping a sheet frees its texture, so whatever was drawn with it must have reached the device
// by now.
void Atlas::EndFrame() {
  if (++frame_ % kRecentFrames != 0) return;
  while (Bytes() > kBudgetBytes && DropIdlestSheet()) {
  }
}

// Drops the sheet whose latest use lies furthest back, and returns false when none may go, which
// ends EndFrame's loop. A lone picture fills its sheet, so one recent use makes it busy; a page
// can go with a few patches still in use.
bool Atlas::DropIdlestSheet() {
  struct Use {
    int busyPixels = 0, last = 0;
  };
  std::unordered_map<const Sheet*, Use> uses;
  for (const auto& [key, entry] : entries_) {
    Use& use = uses[entry.sheet];
    use.last = std::max(use.last, entry.lastUse);
    if (frame_ - entry.lastUse <= kRecentFrames) use.busyPixels += entry.pixels;
  }

  const Sheet* openPage = nullptr;
  for (const Sheet& sheet : sheets_) {
    if (!sheet.skyline.empty()) openPage = &sheet;
  }
  // The open page is spared: what was in use on it would only come back on a new one.
  const Sheet* idlest = nullptr;
  for (const Sheet& sheet : sheets_) {
    const Use& use = uses[&sheet];
    const bool isBusy =
        static_cast<float>(use.busyPixels) >= kBusyShare * static_cast<float>(sheet.size.x * sheet.size.y);
    if (&sheet != openPage && !isBusy && (!idlest || use.last < uses[idlest].last)) idlest = &sheet;
  }
  if (!idlest) return false;
  // Entries go first, as they point to the sheet and its texture.
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.sheet == idlest; });
  sheets_.remove_if([&](const Sheet& sheet) { return &sheet == idlest; });
  return true;
}

size_t Atlas::Bytes() const {
  size_t bytes = 0;
  for (const Sheet& sheet : sheets_) bytes += sizeof(Pixel) * sheet.size.x * sheet.size.y;
  return bytes;
}
