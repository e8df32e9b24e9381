#include "foundation/steuer/cqiodatei.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/sprachcode.h"

#include <QTextCodec>
#include <QTextStream>

namespace {

const char* const kodierung_8bit = "Windows-1252";

bool ist_deutsch_oder_englisch()
{
    const CQString sprache = gib_sprache();
    return sprache == QLatin1String("de") || sprache == QLatin1String("en");
}

// Whole file decodes as UTF-8; a sequence cut by the end of the file is
// invalid. False when the file cannot be read.
bool ist_utf8_datei(const QString& name)
{
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState zustand(QTextCodec::IgnoreHeader);
    while (!datei.atEnd()) {
        const QByteArray block = datei.read(1 << 16);
        if (block.isEmpty()) break;
        utf8->toUnicode(block.constData(), block.size(), &zustand);
        if (zustand.invalidChars > 0) return false;
    }
    return zustand.remainingChars == 0;
}

// The next physical line; with hoechstens above 0 a longer line is consumed
// in pieces of hoechstens + 1 characters (a piece that short ends it) and
// gives lang and no text.
QString naechste_zeile(QTextStream& stream, int hoechstens, bool& lang)
{
    lang = false;
    if (hoechstens <= 0) return stream.readLine();
    const qint64 stueck = static_cast<qint64>(hoechstens) + 1;
    QString z = stream.readLine(stueck);
    if (z.size() < stueck) return z;
    lang = true;
    while (z.size() == stueck && !stream.atEnd()) z = stream.readLine(stueck);
    return QString();
}

}  // namespace

CQIODatei::CQIODatei(const CQString& name) : QFile(name), fdatei(new QFile(name)) {}

CQIODatei::~CQIODatei()
{
    schliesse();
    delete fdatei;
}

bool CQIODatei::oeffne(const bool& lesen, const bool& schreiben, const bool& text,
                       const bool& anhaengen, const bool& kuerzen)
{
    if (foffen) return false;
    QIODevice::OpenMode modus = QIODevice::NotOpen;
    if (lesen) modus |= QIODevice::ReadOnly;
    if (schreiben) modus |= QIODevice::WriteOnly;
    if (text) modus |= QIODevice::Text;
    if (anhaengen) modus |= QIODevice::Append;
    if (kuerzen) modus |= QIODevice::Truncate;
    if (!fdatei->open(modus)) return false;
    foffen = true;
    fkodierung_gewaehlt = false;
    fstream = new QTextStream(fdatei);
    // The system's 8-bit code page, never the locale's.
    fstream->setCodec(kodierung_8bit);
    return true;
}

bool CQIODatei::schliesse()
{
    if (!foffen) return false;
    foffen = false;
    // The stream writes its buffer before the file closes.
    fstream->flush();
    delete fstream;
    fstream = nullptr;
    fdatei->close();
    return true;
}

bool CQIODatei::ist_lesedatei() const
{
    return fdatei->isReadable() && !fdatei->isWritable();
}

void CQIODatei::waehle_lesekodierung()
{
    if (fkodierung_gewaehlt || fstream == nullptr) return;
    fkodierung_gewaehlt = true;
    if (!ist_lesedatei()) return;
    // A mark decides; else the content of the whole file (of the next bytes
    // when the device cannot be read again from its name).
    bool utf8 = hat_utf8_bom();
    if (!utf8) utf8 = fdatei->isSequential() ? ist_utf8_text() : ist_utf8_datei(fdatei->fileName());
    fstream->setCodec(utf8 ? "UTF-8" : kodierung_8bit);
}

QTextStream* CQIODatei::gib_stream()
{
    waehle_lesekodierung();
    return fstream;
}

void CQIODatei::setze_sprache_codec(const bool& utf8)
{
    if (!foffen) return;
    bool ziel_utf8 = !ist_deutsch_oder_englisch() || utf8;
    if (!fdatei->isWritable() && !hat_utf8_bom()) {
        // For reading the content decides.
        ziel_utf8 = fdatei->isSequential() ? ist_utf8_text() : ist_utf8_datei(fdatei->fileName());
    }
    if (ziel_utf8) fstream->setCodec("UTF-8");
    fkodierung_gewaehlt = true;
}

void CQIODatei::schreibe_utf8_bom(const bool& utf8)
{
    if (!foffen) return;
    const bool mit_bom = utf8 || !ist_deutsch_oder_englisch();
    if (mit_bom) {
        fstream->flush();
        static const char bom[] = {'\xEF', '\xBB', '\xBF'};
        fdatei->write(bom, 3);
    }
    setze_sprache_codec(mit_bom);
}

void CQIODatei::setze_utf8(const bool& mit_bom)
{
    if (!foffen) return;
    fstream->setCodec("UTF-8");
    fstream->setGenerateByteOrderMark(mit_bom);
    fkodierung_gewaehlt = true;
}

bool CQIODatei::hat_utf8_bom()
{
    if (!foffen) return false;
    const QByteArray kopf = fdatei->peek(100);
    return kopf.size() >= 3 && kopf.startsWith("\xEF\xBB\xBF");
}

bool CQIODatei::ist_utf8_text()
{
    if (!foffen) return false;
    const QByteArray kopf = fdatei->peek(2048);
    QTextCodec::ConverterState zustand(QTextCodec::IgnoreHeader);
    QTextCodec::codecForName("UTF-8")->toUnicode(kopf.constData(), kopf.size(), &zustand);
    return zustand.invalidChars == 0;
}

bool CQIODatei::lese_zeile(CQString& zeile, int& zaehler, const bool& kommentare)
{
    int zu_lang = 0;
    return lese_zeile(zeile, zaehler, kommentare, 0, zu_lang);
}

bool CQIODatei::lese_zeile(CQString& zeile, int& zaehler, const bool& kommentare, int hoechstens, int& zu_lang)
{
    QTextStream* stream = gib_stream();
    if (!foffen || stream == nullptr) return false;
    while (!stream->atEnd()) {
        bool lang = false;
        QString z = naechste_zeile(*stream, hoechstens, lang);
        ++zaehler;
        if (lang) {
            ++zu_lang;
            continue;
        }
        if (z.isEmpty()) continue;
        if (kommentare) {
            const int pos = z.indexOf(QLatin1Char('!'));
            if (pos == 0) continue;
            if (pos > 0) z.truncate(pos);
        }
        if (z.trimmed().isEmpty()) continue;
        zeile = CQString(z);
        return true;
    }
    return false;
}

int CQIODatei::lese_zeichen()
{
    if (!foffen) return -1;
    char c = 0;
    if (!fdatei->getChar(&c)) return -1;
    return static_cast<unsigned char>(c);
}

void CQIODatei::schreibe_zeile(const CQString& text)
{
    if (!foffen) return;
    *fstream << static_cast<const QString&>(text) << '\n';
}
