#include "shell/dataObj.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "input/inputObj.h"
#include "shell/videoSettings.h"
#include "units/arena.h"

namespace {

const char* const configFileName = "vorkConfig.txt";

// The settings in the order the file is written.
enum settingKey {
    cfgColorDepth,
    cfgResX,
    cfgResY,
    cfgGfxDriver,
    cfgControlThreshold,
    cfgKeyUp,  // followed by the other seven key slots in slot order
    cfgKeyQuit = cfgKeyUp + numKeyActions - 1,
    cfgCampaignID,
    cfgCharID,
    numSettings
};

const char* const settingNames[numSettings] = {"colorDepth", "resX",       "resY",     "gfxDriver", "controlThreshold",
                                               "keyUp",      "keyDown",    "keyLeft",  "keyRight",  "keyDefense",
                                               "keyMenu",    "keyPause",   "keyQuit",  "campaignID", "charID"};

// No key or number is this long; anything longer is neither.
const size_t maxTokenLength = 32;

int findSetting(const std::string& name) {
    for (int i = 0; i < numSettings; ++i)
        if (name == settingNames[i]) return i;
    return -1;
}

// Reads the next whitespace-delimited token, keeping at most maxTokenLength
// characters so a huge or binary file cannot make it grow; `overlong` tells
// that the token was longer. False at the end of the file.
bool nextToken(std::istream& in, std::string& token, bool& overlong) {
    token.clear();
    overlong = false;
    std::streambuf* buf = in.rdbuf();
    int c = buf->sbumpc();
    while (c != EOF && std::isspace(static_cast<unsigned char>(c))) c = buf->sbumpc();
    if (c == EOF) return false;
    while (c != EOF && !std::isspace(static_cast<unsigned char>(c))) {
        if (token.size() < maxTokenLength)
            token.push_back(static_cast<char>(c));
        else
            overlong = true;
        c = buf->sbumpc();
    }
    return true;
}

// A whole decimal number that fits an int, with an optional sign.
bool parseWholeNumber(const std::string& text, int& value) {
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    if (pos == text.size()) return false;
    long long magnitude = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') return false;
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    long long v = negative ? -magnitude : magnitude;
    if (v > INT_MAX || v < INT_MIN) return false;
    value = static_cast<int>(v);
    return true;
}

// Key codes name the library's keys 1 to 126; -1 means "keep the current key".
bool acceptableKeyCode(int code) { return code == -1 || (code >= 1 && code < KEY_MAX); }

// Allegro's loader trusts every count, type and length in a datafile: a cut-off
// file makes it write past its object table or call a loader that does not
// exist. So the structure is walked first, with every read checked, before the
// file is handed to load_datafile.
bool readLong(PACKFILE* f, long& value) {
    unsigned char bytes[4];
    if (pack_fread(bytes, 4, f) != 4) return false;
    const unsigned long v = (static_cast<unsigned long>(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
    value = static_cast<long>(static_cast<int32_t>(v));  // stored big-endian and signed
    return true;
}

bool skipBytes(PACKFILE* f, long count) {
    char scratch[4096];
    while (count > 0) {
        const long step = count < static_cast<long>(sizeof scratch) ? count : static_cast<long>(sizeof scratch);
        if (pack_fread(scratch, step, f) != step) return false;
        count -= step;
    }
    return true;
}

bool readWord(PACKFILE* f, int& value) {
    unsigned char bytes[2];
    if (pack_fread(bytes, 2, f) != 2) return false;
    value = (bytes[0] << 8) | bytes[1];
    return true;
}

const long bitmapHeaderBytes = 6;

// A plain bitmap chunk starts with colour depth, width and height. The loader
// misbehaves on a depth it does not know, so that and a pixel count larger
// than the chunk are refused here.
bool bitmapHeaderFits(PACKFILE* f, long chunkLength) {
    int depth = 0, width = 0, height = 0;
    if (chunkLength < bitmapHeaderBytes || !readWord(f, depth) || !readWord(f, width) || !readWord(f, height))
        return false;
    long bytesPerPixel = 0;
    switch (static_cast<int16_t>(depth)) {
        case 8: bytesPerPixel = 1; break;
        case 15: case 16: bytesPerPixel = 2; break;
        case 24: case 32: bytesPerPixel = 3; break;  // 32-bit pictures are stored without alpha
        case -32: bytesPerPixel = 4; break;          // ... or with it
        default: return false;
    }
    if (width < 1 || height < 1) return false;
    return static_cast<long long>(width) * height * bytesPerPixel <= chunkLength - bitmapHeaderBytes;
}

// One level of objects: the object count, then per object its properties, its
// type and its data chunk. `types` receives the types of this level.
bool walkObjects(PACKFILE* f, std::vector<long>* types) {
    long count = 0;
    if (!readLong(f, count) || count < 0) return false;
    for (long i = 0; i < count; ++i) {
        long type = 0;
        if (!readLong(f, type)) return false;
        while (type == DAT_PROPERTY) {
            long propertyType = 0, length = 0;
            if (!readLong(f, propertyType) || !readLong(f, length) || length < 0 || !skipBytes(f, length)) return false;
            if (!readLong(f, type)) return false;
        }
        if (type == DAT_END) return false;  // no loader exists for it
        if (types) types->push_back(type);
        if (type == DAT_FILE) {
            // A nested datafile: walk its chunk the same way.
            PACKFILE* chunk = pack_fopen_chunk(f, FALSE);
            if (!chunk) return false;
            const bool whole = walkObjects(chunk, nullptr);
            pack_fclose_chunk(chunk);
            if (!whole) return false;
        } else {
            // The chunk header gives its bytes in the file and its bytes after
            // unpacking, negative when packed. The loader reads as many bytes
            // as the unpacked size of a plain chunk, and the stored size of a
            // packed one; the walk takes the same steps.
            long stored = 0, unpacked = 0;
            if (!readLong(f, stored) || !readLong(f, unpacked)) return false;
            long length = unpacked >= 0 ? unpacked : stored;
            if (length < 0) return false;
            if (type == DAT_BITMAP && unpacked >= 0) {
                if (!bitmapHeaderFits(f, length)) return false;
                length -= bitmapHeaderBytes;
            }
            if (!skipBytes(f, length)) return false;
        }
    }
    return true;
}

// True when the file is a whole datafile whose objects 0 to 59 are bitmaps.
bool isWholePictureFile(const char* name) {
    PACKFILE* f = pack_fopen(name, F_READ_PACKED);
    if (!f) return false;
    long magic = 0;
    std::vector<long> types;
    const bool whole = readLong(f, magic) && magic == DAT_MAGIC && walkObjects(f, &types);
    pack_fclose(f);
    if (!whole || types.size() < static_cast<size_t>(dataObj::requiredPictures)) return false;
    for (int i = 0; i < dataObj::requiredPictures; ++i)
        if (types[i] != DAT_BITMAP) return false;
    return true;
}

// The pictures the game uses are objects 0 to 59, all bitmaps. The walk stops
// at the first object that is not a bitmap, so it never passes the DAT_END mark.
bool holdsGamePictures(DATAFILE* data) {
    for (int i = 0; i < dataObj::requiredPictures; ++i)
        if (data[i].type != DAT_BITMAP) return false;
    return true;
}

}  // namespace

dataObj::dataObj()
    : datafile(nullptr), video(nullptr), field(nullptr), input(nullptr), charID(0), campaignID(0),
      menuDatafile(nullptr) {
    input = new inputObj();
    video = new videoSettings();
    field = new arena();
}

dataObj::~dataObj() {
    if (datafile) unload_datafile(datafile);
    if (menuDatafile && menuDatafile != datafile) unload_datafile(menuDatafile);
    delete field;
    delete video;
    delete input;
}

void dataObj::readConfig() { readConfig(configFileName); }

void dataObj::readConfig(const char* fileName) {
    int width = video->getResolutionX();
    int height = video->getResolutionY();
    std::vector<int> keys(numKeyActions, -1);
    bool resolutionGiven = false;
    bool keysGiven = false;

    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open()) return;

    std::string token;
    bool overlong = false;
    while (nextToken(in, token, overlong)) {
        const int setting = overlong ? -1 : findSetting(token);
        if (setting < 0) continue;  // an unknown key or stray token: the next token is the next key
        int value = 0;
        // A missing or malformed value ends the read; what came before it stands.
        if (!nextToken(in, token, overlong) || overlong || !parseWholeNumber(token, value)) break;
        switch (setting) {
            case cfgColorDepth:
                video->setColorDepth(value == 15 || value == 24 || value == 32 ? value : 16);
                break;
            case cfgResX:  // a size that is not positive keeps the current one
                if (value > 0) {
                    width = value;
                    resolutionGiven = true;
                }
                break;
            case cfgResY:
                if (value > 0) {
                    height = value;
                    resolutionGiven = true;
                }
                break;
            case cfgGfxDriver:
                video->setGfxDriver(value);
                break;
            case cfgControlThreshold:
                input->setControlThreshold(value);
                break;
            case cfgCampaignID:
                campaignID = value;
                break;
            case cfgCharID:
                charID = value;
                break;
            default:  // one of the eight key slots
                if (acceptableKeyCode(value)) {
                    keys[setting - cfgKeyUp] = value;
                    keysGiven = true;
                }
                break;
        }
    }

    if (keysGiven) input->setKeyMap(&keys);
    if (resolutionGiven) video->setResolution(width, height);
}

void dataObj::saveConfig() { saveConfig(configFileName); }

// Writes a complete new file beside the old one and renames it over, so the
// old settings survive anything that stops the write half-way.
void dataObj::saveConfig(const char* fileName) {
    const std::vector<int>& keys = *input->getKeyMap();
    int values[numSettings] = {};
    values[cfgColorDepth] = video->getColorDepth();
    values[cfgResX] = video->getResolutionX();
    values[cfgResY] = video->getResolutionY();
    values[cfgGfxDriver] = video->getGfxDriver();
    values[cfgControlThreshold] = input->getControlThreshold();
    for (int slot = 0; slot < numKeyActions; ++slot)
        values[cfgKeyUp + slot] = slot < static_cast<int>(keys.size()) ? keys[slot] : -1;
    values[cfgCampaignID] = campaignID;
    values[cfgCharID] = charID;

    const std::string tempName = std::string(fileName) + ".tmp";
    std::ofstream out(tempName, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return;  // an unwritable folder: the settings stay in memory only
    for (int i = 0; i < numSettings; ++i) out << settingNames[i] << ' ' << values[i] << '\n';
    out.close();
    if (out.fail() || std::rename(tempName.c_str(), fileName) != 0) std::remove(tempName.c_str());
}

DATAFILE* dataObj::setDatafile(const char* name) {
    if (!name || !isWholePictureFile(name)) return nullptr;
    DATAFILE* loaded = load_datafile(name);
    if (!loaded) return nullptr;
    if (!holdsGamePictures(loaded)) {
        unload_datafile(loaded);
        return nullptr;
    }
    // The first copy stays for the menus; any later one is released when replaced.
    if (!menuDatafile)
        menuDatafile = loaded;
    else if (datafile && datafile != menuDatafile)
        unload_datafile(datafile);
    datafile = loaded;
    return datafile;
}

BITMAP* dataObj::getPic(DATAFILE* data, int index) {
    if (!data || index < 0) return nullptr;
    for (int i = 0; i < index; ++i)
        if (data[i].type == DAT_END) return nullptr;
    if (data[index].type != DAT_BITMAP) return nullptr;
    return static_cast<BITMAP*>(data[index].dat);
}
