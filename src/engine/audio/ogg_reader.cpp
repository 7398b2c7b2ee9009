/*
 * Streams an Ogg Vorbis file through vorbisfile. Next hands out frames from a small buffer and
 * calls Refill once it is used up, while Seek moves the decoder and empties the buffer.
 */
#include "engine/audio/ogg_reader.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace scoop {

OggReader::OggReader(const std::filesystem::path& file) : m_File(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(file.c_str(), m_File.get()) != 0) {
        throw std::runtime_error(file.string() + " is not a readable Ogg Vorbis file");
    }
    m_Rate = static_cast<int>(ov_info(m_File.get(), -1)->rate);
}

OggReader::~OggReader() { ov_clear(m_File.get()); }

double OggReader::Seconds() const { return ov_time_total(m_File.get(), -1); }

std::optional<OggReader::Frame> OggReader::Next() {
    if (m_Read == m_Filled && !Refill()) return std::nullopt;
    return m_Buffer[m_Read++];
}

void OggReader::Seek(double seconds) {
    ov_time_seek(m_File.get(), seconds);
    // Frames already decoded belong to the old position and must not be heard after the jump.
    m_Read = m_Filled = 0;
}

bool OggReader::Refill() {
    float** channels = nullptr;
    const long count = ov_read_float(m_File.get(), &channels, static_cast<int>(m_Buffer.size()), nullptr);
    if (count <= 0) return false;
    // A mono file plays its one channel on both sides; of more than two, the first two are used.
    const int right = ov_info(m_File.get(), -1)->channels > 1 ? 1 : 0;
    for (long i = 0; i < count; ++i) m_Buffer[i] = {channels[0][i], channels[right][i]};
    m_Read = 0;
    m_Filled = count;
    return true;
}

}  // namespace scoop
