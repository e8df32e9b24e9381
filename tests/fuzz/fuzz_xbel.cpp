// The bookmark file reader: the input is read, the tree written and read
// again, which must succeed.
#include "tests/fuzz/fuzzhilfe.h"

#include "browser/bookmarknode.h"
#include "browser/xbel.h"

#include <QBuffer>

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // The same set-up runs for every input, because bereite_vor also resets the fehler.txt setting
    // that an earlier input may have changed.
    orvesta_fuzz::bereite_vor();
    QBuffer eingabe;
    eingabe.setData(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    eingabe.open(QIODevice::ReadOnly);
    BookmarkFileReader leser;
    std::unique_ptr<BookmarkNode> wurzel(leser.read(&eingabe));

    QBuffer ausgabe;
    ausgabe.open(QIODevice::WriteOnly);
    BookmarkFileWriter schreiber;
    schreiber.write(&ausgabe, wurzel.get());
    // Reopening puts the buffer back at position 0, so the second reader starts at the first
    // written byte.
    ausgabe.close();
    ausgabe.open(QIODevice::ReadOnly);
    BookmarkFileReader zweiter;
    std::unique_ptr<BookmarkNode> wieder(zweiter.read(&ausgabe));
    // Only the second reader is checked: arbitrary input may be malformed, but what the writer
    // produced must read without error.
    if (zweiter.hasError())
        std::abort();
    return 0;
}
