// MakeDiskMain.cpp: makedisk STAGE DISK SOURCE — writes the install disk.
//
// From the staged program folder STAGE it writes into DISK:
//   PROGRAM\...      every program file, compressed in the classic LZ format
//                    (the interpretation text folders are left out: the text
//                    archives of tools/packtexts carry them, and userprep
//                    unpacks them on the user's machine);
//   PROGRAM\kestrel.svg  the icon of the desktop menu entry;
//   LICENSE, NOTICE  from the repository root SOURCE (also copied into the
//                    program folder by the script);
//   KVXINST.BMP      the background picture (24-bit, drawn here);
//   KVXINST.INI      the install script: two components (the program files
//                    and the interpretation texts), their directories and
//                    file lines, the "Kestrel" menu group and its entry.
// A compressed file is rewritten only when its source is newer. Exit status
// 0 on success, 1 when a file cannot be read or written, 2 for a bad
// command line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Files.h"
#include "platform/LzFile.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kTextFolders = {"text", "aspects", "synastry"};
const std::vector<std::string> kArchives = {"txt_ful.wri", "asp_big.wri", "syn_ful.wri"};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Backslashed(const fs::path& relative) {
  std::string s = relative.generic_string();
  std::replace(s.begin(), s.end(), '/', '\\');
  return s;
}

bool Fail(const std::string& what) {
  std::fprintf(stderr, "makedisk: %s\n", what.c_str());
  return false;
}

// Writes data compressed to target unless target is newer than the source.
bool Compress(const std::string& data, const fs::path& target, const fs::path* source) {
  std::error_code ec;
  if (source && fs::exists(target, ec) && fs::last_write_time(target, ec) >= fs::last_write_time(*source, ec))
    return true;
  fs::create_directories(target.parent_path(), ec);
  std::string name = target.filename().string();
  return platform::WriteFileAtomic(target.string(), platform::LzCompress(data, name.empty() ? 0 : name.back())) ||
         Fail("cannot write " + target.string());
}

std::string LittleEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// A 24-bit picture: a gold ring with twelve spokes on black, the colour of
// the installer's gradient fading out at the rim.
std::string BackgroundPicture() {
  constexpr int kWidth = 320, kHeight = 240;
  const std::uint32_t row = (kWidth * 3 + 3) / 4 * 4;
  std::string pixels;
  for (int y = kHeight - 1; y >= 0; --y) {
    std::string line;
    for (int x = 0; x < kWidth; ++x) {
      double dx = x - kWidth / 2.0, dy = y - kHeight / 2.0;
      double r = std::sqrt(dx * dx + dy * dy);
      double angle = std::atan2(dy, dx) * 6.0 / M_PI;
      bool ring = std::abs(r - 100) < 3 || std::abs(r - 70) < 2;
      bool spoke = r > 70 && r < 100 && std::abs(angle - std::round(angle)) < 0.02;
      unsigned char red = 0, green = 0, blue = static_cast<unsigned char>(std::max(0.0, 160 - r));
      if (ring || spoke) {
        red = 230;
        green = 180;
        blue = 40;
      }
      line += static_cast<char>(blue);
      line += static_cast<char>(green);
      line += static_cast<char>(red);
    }
    line.resize(row, '\0');
    pixels += line;
  }
  std::string bmp = "BM" + LittleEndian(54 + static_cast<std::uint32_t>(pixels.size()), 4) + LittleEndian(0, 4) +
                    LittleEndian(54, 4);
  bmp += LittleEndian(40, 4) + LittleEndian(kWidth, 4) + LittleEndian(kHeight, 4) + LittleEndian(1, 2) +
         LittleEndian(24, 2) + LittleEndian(0, 4) + LittleEndian(static_cast<std::uint32_t>(pixels.size()), 4) +
         LittleEndian(2835, 4) + LittleEndian(2835, 4) + LittleEndian(0, 4) + LittleEndian(0, 4);
  return bmp + pixels;
}

const char* const kIcon =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
    "  <circle cx=\"32\" cy=\"32\" r=\"29\" fill=\"#000080\" stroke=\"#e6b428\" stroke-width=\"3\"/>\n"
    "  <circle cx=\"32\" cy=\"32\" r=\"19\" fill=\"none\" stroke=\"#e6b428\" stroke-width=\"2\"/>\n"
    "  <path d=\"M32 3V13M32 51V61M3 32H13M51 32H61M11.5 11.5L18.6 18.6M45.4 45.4L52.5 52.5"
    "M52.5 11.5L45.4 18.6M18.6 45.4L11.5 52.5\" stroke=\"#e6b428\" stroke-width=\"2\"/>\n"
    "  <path d=\"M20 36L32 24L44 36L32 31Z\" fill=\"#ffffff\"/>\n"
    "</svg>\n";

// Script values may hold neither ";" (a comment) nor "=" in a key.
bool ScriptSafe(const std::string& name) { return name.find_first_of(";=[\r\n") == std::string::npos; }

struct Listing {
  std::vector<std::string> folders;                   // relative, "\"-separated
  std::map<std::string, std::vector<std::string>> files;  // folder -> names
  std::uint64_t bytes = 0;
};

bool CopyProgramFiles(const fs::path& stage, const fs::path& program, Listing& listing) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(stage, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    fs::path relative = fs::relative(it->path(), stage, ec);
    std::string first = relative.begin()->string();
    std::string name = it->path().filename().string();
    bool skip = name.starts_with(".") ||
                std::find(kTextFolders.begin(), kTextFolders.end(), first) != kTextFolders.end() ||
                !ScriptSafe(relative.generic_string());
    if (skip) {
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (it->is_directory(ec)) {
      listing.folders.push_back(Backslashed(relative));
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    auto data = platform::ReadFileBytes(it->path().string());
    if (!data) return Fail("cannot read " + it->path().string());
    fs::path parent = relative.parent_path();
    listing.files[Backslashed(parent)].push_back(name);
    listing.bytes += data->size();
    fs::path source = it->path();
    if (!Compress(*data, program / relative, &source)) return false;
  }
  std::sort(listing.folders.begin(), listing.folders.end());
  return true;
}

std::string Script(const Listing& listing, std::uint64_t textBytes) {
  std::string s;
  auto line = [&](const std::string& text) { s += text + "\r\n"; };
  line("; KVXINST.INI: the install script of the Kestrel install disk, written by makedisk.");
  line("[CONTROL]");
  line("INSTALLCAPTION=Kestrel Install");
  line("OPTIONSCAPTION=Kestrel Options");
  line("COPYINGCAPTION=Kestrel Install Activity");
  line("MAINCAPTION=Kestrel Installation Program");
  line("PATHCAPTION=Kestrel Directory Paths");
  line("PATH=\\Kestrel");
  line("ABORTBOX=Kestrel Installation Aborted,Do not use a partly installed Kestrel...");
  line("");
  line("[COMPONENTS]");
  line("1=" + std::to_string(listing.bytes) + ",Program Files");
  line("2=" + std::to_string(textBytes) + ",Interpretation Texts");
  line("");
  line("[DIRECTORIES]");
  line("MKDIR=+D");
  for (const std::string& folder : listing.folders) line("MKDIR=+D" + folder);
  line("");
  line("[Program Files]");
  for (const auto& [folder, names] : listing.files) {
    if (folder.empty()) {
      line("+D=\\PROGRAM\\*.*");
      continue;
    }
    for (const std::string& name : names)
      line("+D" + folder + "\\" + name + "=\\PROGRAM\\" + Upper(folder + "\\" + name));
  }
  line("");
  line("[Interpretation Texts]");
  for (const std::string& archive : kArchives) line("+D" + archive + "=\\" + Upper(archive));
  line("");
  line("[GROUPS]");
  line("ADDGROUP=Kestrel");
  line("ADDICON=Kestrel,+Dorrery,Kestrel,+Dkestrel.svg,0,+D");
  line("");
  line("[TEXT]");
  line("WRITEWININI=Kestrel,Directory,+D");
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: makedisk STAGE DISK SOURCE\n");
    return 2;
  }
  fs::path stage = argv[1], disk = argv[2], source = argv[3];
  std::error_code ec;
  fs::create_directories(disk / "PROGRAM", ec);
  Listing listing;
  if (!CopyProgramFiles(stage, disk / "PROGRAM", listing)) return 1;
  for (const char* name : {"LICENSE", "NOTICE"}) {
    auto data = platform::ReadFileBytes((source / name).string());
    if (!data) return Fail(std::string("cannot read ") + name), 1;
    if (!platform::WriteFileAtomic((disk / name).string(), *data)) return Fail("cannot write the disk"), 1;
    fs::path from = source / name;
    if (!Compress(*data, disk / "PROGRAM" / name, &from)) return 1;
    listing.files[""].push_back(name);
    listing.bytes += data->size();
  }
  if (!Compress(kIcon, disk / "PROGRAM" / "kestrel.svg", nullptr)) return 1;
  listing.files[""].push_back("kestrel.svg");
  listing.bytes += std::string(kIcon).size();
  std::uint64_t textBytes = 0;
  for (const std::string& archive : kArchives) {
    auto size = fs::file_size(disk / archive, ec);
    if (ec) return Fail("the text archive " + archive + " is missing"), 1;
    textBytes += size;
  }
  bool ok = platform::WriteFileAtomic((disk / "KVXINST.BMP").string(), BackgroundPicture()) &&
            platform::WriteFileAtomic((disk / "KVXINST.INI").string(), Script(listing, textBytes));
  return ok ? 0 : (Fail("cannot write the disk"), 1);
}
