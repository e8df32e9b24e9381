// INSERT and UPDATE statements of writers run through the SQLite handle of
// the connection itself, with the values bound as Qt's SQLite driver binds
// them.
#include "foundation/db/ccdatabase.h"

#include "foundation/db/sqltexte.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTime>

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

struct CCDataBase::SDirekt {
    sqlite3* handle = nullptr;
    std::map<QString, sqlite3_stmt*> anweisungen;
    // The UTF-8 form of the text values of the statement being bound, one
    // per place; bound without a copy, they stay until the next run.
    std::vector<std::string> texte;

    void leere()
    {
        for (auto& e : anweisungen)
            sqlite3_finalize(e.second);
        anweisungen.clear();
        handle = nullptr;
    }
    ~SDirekt() { leere(); }
};

namespace {

constexpr size_t kDirekteAnweisungen = 64;

sqlite3* sqlite_handle(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

int binde_text(sqlite3_stmt* s, int stelle, const QString& text, void (*art)(void*))
{
    return sqlite3_bind_text16(s, stelle, text.utf16(), text.size() * static_cast<int>(sizeof(QChar)), art);
}

// The text in UTF-8 as SQLite itself converts UTF-16; false for a text
// with surrogates (SQLite's own conversion takes those).
bool als_utf8(const QString& text, std::string& ziel)
{
    const int n = text.size();
    ziel.resize(static_cast<size_t>(n) * 3);
    char* aus = &ziel[0];
    const ushort* ein = text.utf16();
    for (int i = 0; i < n; ++i) {
        const ushort c = ein[i];
        if (c < 0x80) {
            *aus++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *aus++ = static_cast<char>(0xC0 | (c >> 6));
            *aus++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return false;
        } else {
            *aus++ = static_cast<char>(0xE0 | (c >> 12));
            *aus++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *aus++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    ziel.resize(static_cast<size_t>(aus - ziel.data()));
    return true;
}

// A text value: its UTF-8 form in puffer, bound without a copy.
int binde_text_utf8(sqlite3_stmt* s, int stelle, const QString& text, std::string& puffer)
{
    if (!als_utf8(text, puffer))
        return binde_text(s, stelle, text, SQLITE_STATIC);
    return sqlite3_bind_text(s, stelle, puffer.data(), static_cast<int>(puffer.size()), SQLITE_STATIC);
}

// The value at stelle (from 1) as Qt's SQLite driver binds it; puffer
// holds the place's text.
int binde_wert(sqlite3_stmt* s, int stelle, const QVariant& wert, std::string& puffer)
{
    if (wert.isNull())
        return sqlite3_bind_null(s, stelle);
    switch (wert.userType()) {
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(wert.constData());
        return sqlite3_bind_blob(s, stelle, bytes->constData(), bytes->size(), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(s, stelle, wert.toInt());
    case QMetaType::Double: return sqlite3_bind_double(s, stelle, wert.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(s, stelle, wert.toLongLong());
    case QMetaType::QDateTime:
        return binde_text(s, stelle, wert.toDateTime().toString(Qt::ISODateWithMs), SQLITE_TRANSIENT);
    case QMetaType::QTime:
        return binde_text(s, stelle, wert.toTime().toString(QStringLiteral("hh:mm:ss.zzz")),
                          SQLITE_TRANSIENT);
    case QMetaType::QString:
        return binde_text_utf8(s, stelle, *static_cast<const QString*>(wert.constData()), puffer);
    default: return binde_text(s, stelle, wert.toString(), SQLITE_TRANSIENT);
    }
}

}  // namespace

void CCDataBase::beginne_direkt()
{
    if (fdirekt_tiefe++ == 0 && ftyp == eSQLite)
        fdirekt = new SDirekt;
}

void CCDataBase::beende_direkt()
{
    if (fdirekt_tiefe > 0 && --fdirekt_tiefe == 0)
        vergiss_direkt(true);
}

void CCDataBase::vergiss_direkt(bool ganz)
{
    if (ganz) {
        delete fdirekt;
        fdirekt = nullptr;
    } else if (fdirekt) {
        fdirekt->leere();
    }
}

bool CCDataBase::fuehre_direkt_aus(const CQString& sql, const CSqlFelder& werte, int* geaendert)
{
    if (!fdirekt)
        return false;
    sqlite3* handle = sqlite_handle(gib_qsqldatabase());
    if (!handle)
        return false;
    if (handle != fdirekt->handle) {
        // Another handle: the statements belong to the old one.
        fdirekt->leere();
        fdirekt->handle = handle;
    }
    const CQString text = passe_sql_an(sql, werte);
    if (fdirekt->anweisungen.size() >= kDirekteAnweisungen && !fdirekt->anweisungen.count(text)) {
        // Texts that change with every row: the store starts over.
        fdirekt->leere();
        fdirekt->handle = handle;
    }
    sqlite3_stmt*& anweisung = fdirekt->anweisungen[text];
    if (!anweisung) {
        ++fanzahl_vorbereitungen;
        const QByteArray utf8 = text.toUtf8();
        if (sqlite3_prepare_v2(handle, utf8.constData(), utf8.size(), &anweisung, nullptr) != SQLITE_OK ||
            !anweisung) {
            sqlite3_finalize(anweisung);
            fdirekt->anweisungen.erase(text);
            return false;
        }
    }
    const auto& gebunden = werte.gib_gebundene_werte();
    bool ok = sqlite3_bind_parameter_count(anweisung) == gebunden.size();
    std::vector<std::string>& texte = fdirekt->texte;
    if (texte.size() < static_cast<size_t>(gebunden.size()))
        texte.resize(static_cast<size_t>(gebunden.size()));
    for (int i = 0; ok && i < gebunden.size(); ++i)
        ok = binde_wert(anweisung, i + 1, gebunden.at(i).wert, texte[static_cast<size_t>(i)]) == SQLITE_OK;
    // Anything but a finished run changed nothing: the Qt path runs it again
    // and reports its failure.
    ok = ok && sqlite3_step(anweisung) == SQLITE_DONE;
    if (ok && geaendert)
        *geaendert = sqlite3_changes(handle);
    // Every run binds every value anew: the old bindings are never read.
    sqlite3_reset(anweisung);
    return ok;
}

CDirekteAnweisungen::CDirekteAnweisungen(CCDataBase* verbindung) : fverbindung(verbindung)
{
    if (fverbindung)
        fverbindung->beginne_direkt();
}

CDirekteAnweisungen::~CDirekteAnweisungen()
{
    if (fverbindung)
        fverbindung->beende_direkt();
}
