// The game's version text.
namespace ls {
const char* GameVersion() { return LONGSHOT_VERSION; }
}  // namespace ls
