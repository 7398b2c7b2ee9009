#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

struct OggVorbis_File;

namespace scoop {

// Decodes an Ogg Vorbis file a little at a time, so that a long piece of music costs no more memory than a click.
class OggReader {
public:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    // Throws, naming the file, if it is missing or not Ogg Vorbis.
    explicit OggReader(const std::filesystem::path& file);
    ~OggReader();

    int Rate() const { return m_Rate; }
    double Seconds() const;
    // Nothing at the end of the file.
    std::optional<Frame> Next();
    void Seek(double seconds);

private:
    bool Refill();

    std::unique_ptr<OggVorbis_File> m_File;
    int m_Rate = 0;
    std::array<Frame, 1024> m_Buffer;
    size_t m_Read = 0;
    size_t m_Filled = 0;
};

}  // namespace scoop
