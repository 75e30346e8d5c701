#include "game/core/toolkit/ZefkoGamesUtility.h"

#include <array>
#include <cstdint>
#include <exception>
#include <random>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace game::toolkit {

namespace {

// 128 random bits in the layout of a random (version 4) UUID, so services that parse ids as
// UUIDs accept it; 122 bits stay random.
std::array<uint8_t, 16> RandomIdBytes(engine::Engine& engine) {
  std::array<uint8_t, 16> bytes{};
  try {
    std::random_device device;
    for (size_t i = 0; i < bytes.size(); i += 4) {
      const uint32_t word = device();
      for (size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
  } catch (const std::exception& e) {
    // No entropy source at all: an id that may repeat across installs beats no id.
    engine.Log().Error(std::string("GetUserId: no random device (") + e.what() +
                       "); the id comes from the engine's seeded source and may not be unique");
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine.Rng().NextU64());
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

std::string Hex(const std::array<uint8_t, 16>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

}  // namespace

std::string ZefkoGamesUtility::GetUserId(engine::Engine& engine) {
  auto& prefs = engine.Service<engine::Preferences>();
  if (prefs.HasKey(kUserIdKey)) {
    std::string stored = prefs.GetString(kUserIdKey);
    if (!stored.empty()) return stored;
    // A key that holds no text (another type, or blank) would hand analytics an empty id.
    engine.Log().Warning("GetUserId: \"ZEFKO_USER_ID\" holds no id; a new one replaces it");
  }
  std::string id = Hex(RandomIdBytes(engine));
  prefs.SetString(kUserIdKey, id);
  if (!prefs.Save()) engine.Log().Error("GetUserId: the new user id could not be saved; the next run makes another");
  return id;
}

}  // namespace game::toolkit
