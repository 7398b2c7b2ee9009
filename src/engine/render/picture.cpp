/*
 * Finds baked pictures by path and hands out shared handles to their data, or makes such data from
 * a bitmap. Library reads the index of sharp copies, then the optional one of light copies, and
 * makes a texture object for each entry without decoding its file. A picture's data is built when
 * it is asked for and no handle holds it; the library itself only watches it through a weak
 * pointer. The index is looked for on first use and again on the first use after a shutdown. In
 * drawing, BrushOf and UvOf both go through Shown, so the texture and its coordinates belong to
 * the same copy.
 */
#include "engine/render/picture.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/picture_data.hpp"

namespace scoop {
namespace {

constexpr const char* kIndexFile = "pictures.json";
constexpr const char* kLightIndexFile = "pictures-light.json";

// Whether the screen shows at most so many pixels a design unit, whichever way the interface is fitted to it.
bool ShowsAtMost(float pixelsPerUnit) {
    const Vec2 shown = Screen::Size() / kDesignSize;
    // The larger ratio decides: a screen 1.5 times the design's width and 2 times its height
    // counts as 2 pixels a unit.
    return std::max(shown.x, shown.y) <= pixelsPerUnit;
}

// Scales each colour by its alpha, rounding to the nearest: 200 at alpha 127 is 99.6 and becomes
// 100. It works on its own copy, so a caller that still needs the straight colours passes them
// without moving.
std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
    return pixels;
}

// The texture gets its size from the index, before the file is decoded. A missing or mismatched
// file therefore shows up only when the reader runs. The reader keeps a bare pointer to the
// index's name, which must outlive it, as the two constants do.
std::shared_ptr<Texture> MakeTexture(const std::string& file, const Json& entry, const char* indexFile) {
    const auto [width, height] = entry.at("size").get<std::array<int, 2>>();
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kLongestSide)
        throw DataError("impossible size");
    // Found now, on the main thread, since the resource folder may change while a worker reads the file.
    auto read = [file, found = Resources::FindFile(file), width = width, height = height, indexFile] {
        const std::optional<std::string> bytes = found ? Resources::ReadFile(*found) : std::nullopt;
        std::optional<Bitmap> bitmap = Bitmap::Decode(bytes.value_or(""));
        // A file that was not found arrives here as empty bytes, so both cases end in the same
        // error.
        if (!bitmap) throw DataError(file + ": missing or not a picture");
        // Texture coordinates are worked out from the index's size, so a file of another size
        // would show the wrong parts.
        if (bitmap->width != width || bitmap->height != height)
            throw DataError(fmt::format("{}: is not {} x {} pixels, as {} says", file, width, height, indexFile));
        return Premultiplied(std::move(bitmap->pixels));
    };
    return std::make_shared<Texture>(width, height, Texture::Format::Premultiplied, entry.value("tile", false), read);
}

using Four = std::array<float, 4>;

PictureData::Copy DescribeCopy(const Json& entry, std::shared_ptr<Texture> texture) {
    const auto [x, y, columns, rows] = entry.at("pixels").get<Four>();
    // Read before the texture is moved from below. For a 100 by 200 texture, pixels 10, 20, 30, 40
    // give a `min` of (0.1, 0.3) and a `max` of (0.4, 0.1): y runs downward, so `min` has the
    // larger one.
    const Vec2 size(texture->Width(), texture->Height());
    return {.texture = std::move(texture),
            .uv = {Vec2(x, y + rows) / size, Vec2(x + columns, y) / size},
            .opaque = entry.value("opaque", false)};
}

// Baked measures count downward from the top left, as the drawings do. Both copies have the same box.
PictureData Describe(const std::string& path, const Json& entry, std::shared_ptr<Texture> texture) {
    // Turned to y upward: a box of 10, 20, 30, 40 gives bounds from (10, -60) to (40, -20). A
    // missing slice means no borders.
    const auto [left, top, width, height] = entry.at("box").get<Four>();
    const Four slice = entry.value("slice", Four{});
    if (width <= 0 || height <= 0) throw DataError("empty box");
    return {.path = path,
            .sharp = DescribeCopy(entry, std::move(texture)),
            .bounds = {{left, -top - height}, {left + width, -top}},
            .borders = {slice[0], slice[1], slice[2], slice[3]}};
}

// The baked pictures. It shares a picture's data only while some handle holds it, so that a texture can tell by its
// own count whether anything still uses it.
// Its implicit moves move only standard containers and a Json, none of which throws.
class Library {  // NOLINT(bugprone-exception-escape)
public:
    static Library& Get() {
        static Library library;
        // The flag is cleared before the refresh and starts out set, so the first call reads the
        // index.
        if (std::exchange(s_FolderMayHaveChanged, false)) library.Refresh();
        return library;
    }

    static void OnShutdown() { s_FolderMayHaveChanged = true; }

    std::shared_ptr<const PictureData> Find(std::string_view path) {
        const auto found = m_Entries.find(path);
        if (found == m_Entries.end()) return nullptr;
        Entry& entry = found->second;
        // It is about to be shown, most likely.
        const bool light = entry.light && ShowsAtMost(m_LightUpTo);
        // Chosen by the same test as in Shown, and done even when the data is already held.
        m_Textures[light ? entry.light->texture : entry.sharp.texture]->Prepare();
        // While a handle lives, further finds share its data, which is also what makes two handles
        // to one picture compare equal.
        std::shared_ptr<const PictureData> data = entry.data.lock();
        if (data) return data;
        PictureData described;
        // A fault in the sharp copy leaves the picture empty, and since nothing is stored, the
        // next find tries again.
        try {
            described = Describe(found->first, *entry.sharp.json, m_Textures[entry.sharp.texture]);
        } catch (const std::exception& error) {
            Log::Error("{}: {}: {}", kIndexFile, path, error.what());
            return nullptr;
        }
        // A fault here costs only the light copy; the picture is still returned with its sharp
        // one.
        try {
            if (entry.light) described.light = DescribeCopy(*entry.light->json, m_Textures[entry.light->texture]);
            described.lightUpTo = m_LightUpTo;
        } catch (const std::exception& error) {
            Log::Error("{}: {}: {}", kLightIndexFile, path, error.what());
        }
        data = std::make_shared<PictureData>(std::move(described));
        entry.data = data;
        return data;
    }

    // Paths are sorted, so those with one prefix lie together and the walk ends at the first that
    // differs. The views point at the map's keys and die with them on a refresh.
    std::vector<std::string_view> PathsStartingWith(const std::string& prefix) const {
        std::vector<std::string_view> paths;
        for (auto at = m_Entries.lower_bound(prefix); at != m_Entries.end() && at->first.starts_with(prefix); ++at)
            paths.emplace_back(at->first);
        return paths;
    }

private:
    struct Baked {
        // Points into m_Index or m_LightIndex, which must stay unchanged for as long as the
        // entries exist.
        const Json* json;
        // A position in m_Textures rather than a pointer, so it holds while that vector grows.
        std::size_t texture;
    };
    struct Entry {
        Baked sharp;
        std::optional<Baked> light;
        std::weak_ptr<const PictureData> data;
    };

    void Refresh() {
        const auto file = Resources::FindFile(kIndexFile);
        // The same index path as before keeps everything, without looking at the file's contents.
        if (file && file == m_File) return;
        *this = {};
        // Set after the reset, which clears it too. Pictures still held keep their old data and
        // textures through their own shared pointers.
        m_File = file;
        RunCallback("reading the pictures", [&] { m_Index = Resources::ReadJson(kIndexFile); });
        for (const auto& item : m_Index.items()) {
            // Caught for each texture, so that a fault in one does not cost the others.
            try {
                AddTexture(item.key(), item.value());
            } catch (const std::exception& error) {
                Log::Error("{}: {}: {}", kIndexFile, item.key(), error.what());
            }
        }
        // Comes last, because light copies attach to entries that the sharp index has made.
        if (Resources::FindFile(kLightIndexFile)) ReadLightCopies();
    }

    // Without them, or with a fault in their index, every picture is drawn from its sharp copy.
    void ReadLightCopies() {
        try {
            m_LightIndex = Resources::ReadJson(kLightIndexFile);
            const float upTo = m_LightIndex.at("pixels_per_unit").get<float>();
            if (!(upTo > 0) || !m_LightIndex.at("textures").is_object())
                throw DataError("needs pixels_per_unit above 0 and the textures");
            // Set only once the index has passed its checks, which also let the loop below read
            // the textures outside this try.
            m_LightUpTo = upTo;
        } catch (const std::exception& error) {
            Log::Error("{}: {}", kLightIndexFile, error.what());
            return;
        }
        for (const auto& item : m_LightIndex.at("textures").items()) {
            try {
                AddLightTexture(item.key(), item.value());
            } catch (const std::exception& error) {
                Log::Error("{}: {}: {}", kLightIndexFile, item.key(), error.what());
            }
        }
    }

    void AddTexture(const std::string& file, const Json& texture) {
        // Added first, so that its position is the last one when the entries are made. A picture
        // named under two textures keeps the later.
        m_Textures.push_back(MakeTexture(file, texture, kIndexFile));
        for (const auto& item : texture.at("pictures").items())
            m_Entries[item.key()] = {.sharp = {&item.value(), m_Textures.size() - 1}};
    }

    void AddLightTexture(const std::string& file, const Json& texture) {
        m_Textures.push_back(MakeTexture(file, texture, kLightIndexFile));
        for (const auto& item : texture.at("pictures").items()) {
            const auto found = m_Entries.find(item.key());
            // Ends this texture's list: pictures before the unknown one keep their light copies,
            // those after it get none.
            if (found == m_Entries.end()) throw DataError(fmt::format("{} is not in {}", item.key(), kIndexFile));
            found->second.light = Baked{&item.value(), m_Textures.size() - 1};
        }
    }

    static inline bool s_FolderMayHaveChanged = true;
    std::optional<std::filesystem::path> m_File;
    Json m_Index;
    Json m_LightIndex;
    float m_LightUpTo = 0;
    std::vector<std::shared_ptr<Texture>> m_Textures;
    // The transparent comparison lets a string view be looked up without building a string.
    std::map<std::string, Entry, std::less<>> m_Entries;
};

const RegisterSystem kShutdown(Phase::Shutdown, Library::OnShutdown);

bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4)
        if (bitmap.pixels[i] != 255) return false;
    return true;
}

// Lets the getters skip a null check: an empty handle reads as a default PictureData. Otherwise
// the reference lasts only as long as some handle holds the data.
const PictureData& DataOf(const Picture& picture) {
    static const PictureData empty;
    const PictureData* data = picture.Data();
    return data ? *data : empty;
}

}  // namespace

Picture Picture::Load(std::string_view path) {
    Picture picture = Find(path);
    if (!picture) Log::Error("There is no picture \"{}\"", path);
    return picture;
}

Picture Picture::Find(std::string_view path) { return Picture(Library::Get().Find(path)); }

std::vector<Picture> Picture::LoadAll(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "Images/UI" from also matching "Images/UIOld/a". An empty folder gives every
    // picture.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<Picture> pictures;
    for (std::string_view path : Library::Get().PathsStartingWith(prefix)) {
        if (Picture picture = Find(path)) pictures.push_back(std::move(picture));
    }
    return pictures;
}

Picture Picture::FromBitmap(Bitmap bitmap, Insets borders) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};
    // Shared by the texture's reader and the picture's data. The reader premultiplies a copy each
    // time, so the pixels given out by Pixels keep their straight colours.
    auto shared = std::make_shared<const Bitmap>(std::move(bitmap));
    auto texture = std::make_shared<Texture>(shared->width, shared->height, Texture::Format::Premultiplied, false,
                                             [shared] { return Premultiplied(shared->pixels); });
    return Picture(std::make_shared<PictureData>(
        PictureData{.sharp = {.texture = std::move(texture), .uv = {{0, 1}, {1, 0}}, .opaque = IsOpaque(*shared)},
                    .bounds = Rect::Around(Vec2(0), Vec2(shared->width, shared->height)),
                    .borders = borders,
                    .bitmap = shared}));
}

const std::string& Picture::Path() const { return DataOf(*this).path; }

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
std::string Picture::Name() const { return Path().substr(Path().rfind('/') + 1); }

Vec2 Picture::Size() const { return Bounds().Size(); }

Rect Picture::Bounds() const { return DataOf(*this).bounds; }

Insets Picture::Borders() const { return DataOf(*this).borders; }

// The pointer is good only while some handle holds this picture's data.
const Bitmap* Picture::Pixels() const { return DataOf(*this).bitmap.get(); }

Bitmap Picture::ReadPixels() const {
    if (!m_Data) return {};
    // These pixels were never premultiplied, so they need no undoing.
    if (m_Data->bitmap) return *m_Data->bitmap;
    const Texture& texture = *m_Data->sharp.texture;
    const Vec2 size(texture.Width(), texture.Height());
    // Measures from the texture's bottom edge: y coordinates 0.3 and 0.1 in 200 rows become 140
    // and 180, so `min` is the lower again. Rounding removes what the division left over.
    const auto corner = [size](Vec2 uv) { return Vec2(std::round(uv.x * size.x), std::round((1 - uv.y) * size.y)); };
    Bitmap bitmap = Bitmap{texture.Width(), texture.Height(), texture.ReadSource()}.Cropped(
        {corner(m_Data->sharp.uv.min), corner(m_Data->sharp.uv.max)});
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // Setting the two lowest bits gives the pixel's alpha byte: 4, 5 and 6 all lead to 7.
        // Alpha itself is never changed, so each colour is divided by the original.
        const unsigned alpha = bitmap.pixels[i | 3];
        // Undoes the premultiplying, though not exactly: 100 at alpha 127 gives 200. Clear pixels
        // are skipped to avoid dividing by 0, and the cap keeps a colour above its alpha from
        // wrapping round.
        if (i % 4 != 3 && alpha != 0) bitmap.pixels[i] = std::min(255u, bitmap.pixels[i] * 255 / alpha);
    }
    return bitmap;
}

namespace {

std::function<void(const Picture&)>& DrawnListener() {
    static std::function<void(const Picture&)> listener;
    return listener;
}

}  // namespace

// There is one listener at a time; a new one replaces the last.
void Picture::OnDrawn(std::function<void(const Picture&)> listener) { DrawnListener() = std::move(listener); }

Brush BrushOf(const Picture& picture, Color color) {
    if (!picture) return {color};
    // Heard whenever a brush is made, which comes before it is known whether the polygon reaches
    // the frame.
    if (DrawnListener()) DrawnListener()(picture);
    const PictureData::Copy& shown = picture.Data()->Shown();
    // The brush holds a bare texture pointer, so the picture's data must outlive its use.
    return {color, Shader::Picture, shown.texture.get(), shown.opaque};
}

// Must be asked at the same screen size as BrushOf, or the coordinates could belong to the other
// copy.
Rect UvOf(const Picture& picture) { return DataOf(picture).Shown().uv; }

// Decided afresh at each call, so a resized screen changes copies without the picture being found
// again.
const PictureData::Copy& PictureData::Shown() const { return light && ShowsAtMost(lightUpTo) ? *light : sharp; }

}  // namespace scoop
