/*
 * Reads and writes the single keyed record of a settings file. A load checks the header against
 * the file's real size and the stored key before it copies any data. A save builds the whole
 * record in memory and hands it to LocalFiles to replace the file.
 */
#include "ConfigLoader.h"
#include "LocalFiles.h"
#include "RegularFileInputStream.h"

namespace juce
{
namespace
{
File resolve (const String& path)
{
    // An empty path falls back to fullpath. An empty or relative result gives File(), which a save
    // refuses.
    const auto chosen = path.isEmpty() ? ConfigLoader::fullpath : path;
    return chosen.isEmpty() || ! File::isAbsolutePath (chosen) ? File() : File (chosen);
}
} // namespace

void ConfigLoader::initDefaultPath (String folder, String file)
{
    const auto dir = LocalFiles::getFolder (folder);
    dir.createDirectory();
    fullpath = dir.getChildFile (file).getFullPathName();
}

int ConfigLoader::loadConfigFromFile (String key, void* data, int size, String path)
{
    const auto file = resolve (path);
    if (data == nullptr || size < 0)
        return -1;

    RegularFileInputStream in (file);
    if (! in.openedOk())
        return -1;

    const auto fileSize = in.getTotalLength();
    // Twelve bytes are the three length fields, so a file with an empty key and no data is exactly
    // that long.
    if (fileSize < 12 || (int64) (uint32) in.readInt() != fileSize)
        return -1;

    const auto keyLength = (uint32) in.readInt();
    if (keyLength > (uint32) maxKeyLength || 12 + (int64) keyLength > fileSize)
        return -1;

    MemoryBlock keyBytes;
    if (in.readIntoMemoryBlock (keyBytes, (ssize_t) keyLength) != (size_t) keyLength)
        return -1;

    if (String::fromUTF8 (static_cast<const char*> (keyBytes.getData()), (int) keyLength) != key)
        return -1;

    in.readInt(); // stored data length: the reader takes what the file holds, up to `size`

    // Bytes go into a separate buffer of at least one byte first, so data changes only when
    // something was read. Stored data longer than size is cut to size.
    HeapBlock<char> buffer ((size_t) jmax (size, 1));
    const auto got = in.read (buffer.get(), size);
    if (got <= 0)
        return 0;

    std::memcpy (data, buffer.get(), (size_t) got);
    return got;
}

Result ConfigLoader::saveConfigToFile (String key, const void* data, int size, String path)
{
    const auto file = resolve (path);
    if (file == File())
        return Result::fail ("no file was named");
    if (size < 0 || (data == nullptr && size > 0))
        return Result::fail ("no data was given");

    const auto keyUtf8 = key.toUTF8();
    const auto keyLength = (int) keyUtf8.sizeInBytes() - 1;
    if (keyLength > maxKeyLength)
        return Result::fail ("the key is too long"); // a load would refuse it

    MemoryOutputStream record;
    // Example: the 19-byte key "DRAVONEDITOR Config" with one data byte gives a total of 12 + 19 +
    // 1 = 32.
    record.writeInt (12 + keyLength + size);
    record.writeInt (keyLength);
    record.write (keyUtf8.getAddress(), (size_t) keyLength);
    record.writeInt (size);
    if (size > 0)
        record.write (data, (size_t) size);

    return LocalFiles::replaceFileContent (file, record.getData(), record.getDataSize());
}
} // namespace juce
