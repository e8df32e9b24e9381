#include "foundation/widgets/cdragdrop.h"

#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QUrl>

const char* const MIME_OUTLOOK_FILECONTENTS = "Outlook/FileContents";
const char* const MIME_OUTLOOK_RENPRIVATEITEM = "Outlook/RenPrivateItem";
const char* const MIME_QT_FILENAME = "application/x-qt-windows-mime;value=\"FileName\"";
const char* const MIME_QT_FILEGROUPDESCRIPTOR =
    "application/x-qt-windows-mime;value=\"FileGroupDescriptor\"";
const char* const MIME_QT_DRAGCONTEXT = "application/x-qt-windows-mime;value=\"DragContext\"";
const char* const MIME_QT_RENPRIVATEMESSAGES =
    "application/x-qt-windows-mime;value=\"RenPrivateMessages\"";
const char* const MIME_MOZILLA_URL = "text/x-moz-url";
const char* const MIME_MAIL = "message/rfc822";

namespace {
constexpr int deskriptor_groesse = 332;
constexpr int deskriptor_name_stelle = 72;
constexpr int deskriptor_name_laenge = 260;

QTextCodec* ansi_codec()
{
    static QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

QString ansi_text(const QByteArray& bytes)
{
    return ansi_codec() ? ansi_codec()->toUnicode(bytes) : QString::fromLatin1(bytes);
}

QByteArray ansi_bytes(const QString& text)
{
    return ansi_codec() ? ansi_codec()->fromUnicode(text) : text.toLatin1();
}

int32_t lese_int32(const QByteArray& daten)
{
    uint32_t wert = 0;
    for (int i = 3; i >= 0; --i) wert = (wert << 8) | static_cast<unsigned char>(daten.at(i));
    return static_cast<int32_t>(wert);
}

CMailAblage*& mail_ablage()
{
    static CMailAblage* ablage = nullptr;
    return ablage;
}

CQWinMime*& mime_instanz()
{
    static CQWinMime* instanz = nullptr;
    return instanz;
}
}  // namespace

// ---------------------------------------------------------------------------
// Names from outside

QString sicherer_dateiname(const QString& name)
{
    QString rest = name;
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    rest = rest.section(QLatin1Char('/'), -1);
    QString ergebnis;
    for (const QChar zeichen : rest) {
        if (zeichen.unicode() >= 0x20 && zeichen.unicode() != 0x7F) ergebnis += zeichen;
    }
    ergebnis = ergebnis.trimmed();
    if (ergebnis == QLatin1String(".") || ergebnis == QLatin1String("..")) ergebnis.clear();
    return ergebnis;
}

bool liegt_in_verzeichnis(const QString& pfad, const QString& verzeichnis)
{
    QString basis = QDir::cleanPath(QDir(verzeichnis).absolutePath());
    if (!basis.endsWith(QLatin1Char('/'))) basis += QLatin1Char('/');
    const QString ziel = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    return ziel.startsWith(basis) && ziel.size() > basis.size();
}

// ---------------------------------------------------------------------------
// CMailAblage

CMailAblage::~CMailAblage() = default;

CMailAblage* setze_mail_ablage(CMailAblage* ablage)
{
    CMailAblage* vorher = mail_ablage();
    mail_ablage() = ablage;
    return vorher;
}

CMailAblage* gib_mail_ablage()
{
    return mail_ablage();
}

// ---------------------------------------------------------------------------
// CQWinMime

CQWinMime::CQWinMime() = default;

CQWinMime* CQWinMime::gib_instanz()
{
    if (!mime_instanz()) mime_instanz() = new CQWinMime();
    return mime_instanz();
}

bool CQWinMime::existiert()
{
    return mime_instanz() != nullptr;
}

bool CQWinMime::canConvertFromMime(const QString&, const QMimeData*) const
{
    return false;
}

bool CQWinMime::convertFromMime(const QString&, const QMimeData*, QByteArray&) const
{
    return false;
}

QStringList CQWinMime::formatsForMime(const QString&, const QMimeData*) const
{
    return QStringList();
}

QList<QByteArray> CQWinMime::mails(const QMimeData* daten)
{
    QList<QByteArray> liste;
    if (daten && daten->hasFormat(QLatin1String(MIME_MAIL))) {
        const QByteArray mail = daten->data(QLatin1String(MIME_MAIL));
        if (!mail.isEmpty()) liste << mail;
    }
    return liste;
}

bool CQWinMime::canConvertToMime(const QString& mime, const QMimeData* daten)
{
    if (mime == QLatin1String(MIME_OUTLOOK_FILECONTENTS)) return true;
    if (mime == QLatin1String(MIME_OUTLOOK_RENPRIVATEITEM)) return !mails(daten).isEmpty();
    if (mime == QLatin1String(MIME_QT_FILEGROUPDESCRIPTOR)) fnaechstes_element = 0;
    return false;
}

QVariant CQWinMime::convertToMime(const QString& mime, const QMimeData* daten, QVariant::Type typ)
{
    (void)typ;
    if (mime != QLatin1String(MIME_OUTLOOK_FILECONTENTS)) return QVariant();
    const QList<QByteArray> liste = mails(daten);
    if (fnaechstes_element < 0 || fnaechstes_element >= liste.size()) {
        fnaechstes_element = 0;
        return QVariant();
    }
    return QVariant(liste.at(fnaechstes_element++));
}

QString CQWinMime::mimeForFormat(const QString& format)
{
    if (format == QLatin1String(MIME_MAIL)) {
        fcf_renprivateitem = format;
        fcf_filecontents = format;
        return QLatin1String(MIME_OUTLOOK_FILECONTENTS);
    }
    return QString();
}

QStringList CQWinMime::formate(const QMimeData* daten)
{
    QStringList liste;
    if (!daten) return liste;
    liste = daten->formats();
    auto ergaenze = [&liste](const QString& name) {
        if (!liste.contains(name)) liste << name;
    };
    for (const QString& format : daten->formats()) {
        const QString mime = mimeForFormat(format);
        if (!mime.isEmpty()) ergaenze(mime);
    }
    if (!mails(daten).isEmpty()) {
        ergaenze(QLatin1String(MIME_QT_FILEGROUPDESCRIPTOR));
        ergaenze(QLatin1String(MIME_QT_RENPRIVATEMESSAGES));
    }
    if (daten->hasUrls()) {
        for (const QUrl& url : daten->urls()) {
            if (!url.toLocalFile().isEmpty()) {
                ergaenze(QLatin1String(MIME_QT_FILENAME));
                break;
            }
        }
    }
    return liste;
}

QByteArray CQWinMime::lese_format(const QMimeData* daten, const QString& format)
{
    if (!daten) return QByteArray();
    if (format == QLatin1String(MIME_QT_FILEGROUPDESCRIPTOR)) {
        canConvertToMime(format, daten);
        const QList<QByteArray> liste = mails(daten);
        if (liste.isEmpty()) return daten->data(format);
        QStringList namen;
        for (const QByteArray& mail : liste) namen << mail_name(mail);
        return baue_deskriptor(namen);
    }
    if (format == QLatin1String(MIME_OUTLOOK_FILECONTENTS)) {
        if (!canConvertToMime(format, daten)) return QByteArray();
        return convertToMime(format, daten, QVariant::ByteArray).toByteArray();
    }
    return daten->data(format);
}

bool CQWinMime::ist_mail(const QMimeData* daten, int element) const
{
    return element >= 0 && element < mails(daten).size();
}

QByteArray CQWinMime::baue_deskriptor(const QStringList& namen)
{
    QByteArray daten(4 + deskriptor_groesse * namen.size(), '\0');
    const uint32_t anzahl = static_cast<uint32_t>(namen.size());
    for (int i = 0; i < 4; ++i) daten[i] = static_cast<char>((anzahl >> (8 * i)) & 0xFFu);
    for (int k = 0; k < namen.size(); ++k) {
        const QByteArray name = ansi_bytes(namen.at(k)).left(deskriptor_name_laenge - 1);
        daten.replace(4 + deskriptor_groesse * k + deskriptor_name_stelle, name.size(), name);
    }
    return daten;
}

QStringList CQWinMime::lese_deskriptor(const QByteArray& deskriptor)
{
    QStringList namen;
    if (deskriptor.size() <= 4) return namen;
    const int32_t anzahl = lese_int32(deskriptor);
    for (int32_t k = 0; k < anzahl; ++k) {
        const qint64 stelle = 4 + qint64(deskriptor_groesse) * k + deskriptor_name_stelle;
        if (stelle + deskriptor_name_laenge > deskriptor.size()) break;
        QByteArray feld = deskriptor.mid(static_cast<int>(stelle), deskriptor_name_laenge);
        const int ende = feld.indexOf('\0');
        if (ende >= 0) feld.truncate(ende);
        namen << ansi_text(feld);
    }
    return namen;
}

QString CQWinMime::mail_name(const QByteArray& mail)
{
    // Header lines up to the first empty line; continuation lines start
    // with a blank or a tab.
    QString betreff;
    bool im_betreff = false;
    for (const QByteArray& roh : mail.split('\n')) {
        QByteArray zeile = roh;
        if (zeile.endsWith('\r')) zeile.chop(1);
        if (zeile.isEmpty()) break;
        if (im_betreff && (zeile.startsWith(' ') || zeile.startsWith('\t'))) {
            betreff += QString::fromLatin1(zeile);
            continue;
        }
        im_betreff = false;
        if (zeile.toLower().startsWith("subject:")) {
            betreff = QString::fromLatin1(zeile.mid(8));
            im_betreff = true;
        }
    }
    QString name;
    for (const QChar zeichen : betreff.simplified()) {
        const ushort c = zeichen.unicode();
        const bool erlaubt = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                             (c >= 'a' && c <= 'z') || c == ' ' || c == '-' || c == '_' ||
                             c == '.' || c == ',' || c == '(' || c == ')';
        name += erlaubt ? zeichen : QLatin1Char('_');
    }
    name = sicherer_dateiname(name.left(100));
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.isEmpty()) name = QStringLiteral("mail");
    return name + QStringLiteral(".eml");
}

// ---------------------------------------------------------------------------
// CDragDrop

CDragDrop::CDragDrop()
{
    CQWinMime::gib_instanz();
}

CDragDrop::~CDragDrop() = default;

bool CDragDrop::hat_xml_endung(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.exists() && info.isFile() && info.suffix().toLower() == QLatin1String("xml");
}

bool CDragDrop::endung_erlaubt(const QString& pfad) const
{
    const QFileInfo info(pfad);
    if (!info.exists() || !info.isFile()) return false;
    return fendungen.contains(info.suffix().toLower(), Qt::CaseInsensitive);
}

bool CDragDrop::action_dragEnterEvent(QDragEnterEvent* ereignis)
{
    if ((fxml_drop && fxml_wartend) || (fdatei_drop && fdateien_wartend)) {
        ereignis->ignore();
        return false;
    }
    fbFileName = false;
    fbFileContents = false;
    fmozilla = false;
    foutlook_elemente = false;
    fanzahl = 0;

    CQWinMime* mime = CQWinMime::gib_instanz();
    const QMimeData* daten = ereignis->mimeData();
    bool deskriptor = false;
    for (const QString& format : mime->formate(daten)) {
        if (format == QLatin1String(MIME_QT_FILENAME)) fbFileName = true;
        else if (format == QLatin1String(MIME_OUTLOOK_FILECONTENTS)) fbFileContents = true;
        else if (format == QLatin1String(MIME_QT_FILEGROUPDESCRIPTOR)) deskriptor = true;
        else if (format == QLatin1String(MIME_MOZILLA_URL)) fmozilla = true;
        else if (format == QLatin1String(MIME_QT_DRAGCONTEXT) ||
                 format == QLatin1String(MIME_QT_RENPRIVATEMESSAGES))
            foutlook_elemente = true;
        if (fmozilla) {
            fbFileContents = false;
            fbFileName = true;
        }
    }
    if (deskriptor) {
        const QByteArray beschreibung =
            mime->lese_format(daten, QLatin1String(MIME_QT_FILEGROUPDESCRIPTOR));
        if (beschreibung.size() > 4) {
            // No more items than the descriptor holds.
            const int32_t gehalten = (beschreibung.size() - 4) / deskriptor_groesse;
            fanzahl = qBound<int32_t>(0, lese_int32(beschreibung), gehalten);
        }
    }

    if (!fxml_drop && !fdatei_drop) return false;

    if (fbFileName && daten && daten->hasUrls()) {
        bool passt = false;
        for (const QUrl& url : daten->urls()) {
            const QString pfad = url.toLocalFile();
            if (pfad.isEmpty()) continue;
            if (fdatei_drop && (fendungen.isEmpty() || endung_erlaubt(pfad))) passt = true;
            if (fxml_drop && hat_xml_endung(pfad)) passt = true;
        }
        if (!passt) fbFileName = false;
        if (!fbFileName) {
            ereignis->ignore();
            return false;
        }
        fbFileContents = false;
    }

    if (fbFileContents && fxml_drop) {
        bool xml = false;
        for (int i = 0; i < fanzahl; ++i) {
            const QByteArray inhalt =
                mime->lese_format(daten, QLatin1String(MIME_OUTLOOK_FILECONTENTS));
            if (!mime->ist_mail(daten, i) && inhalt.contains("<?xml")) xml = true;
        }
        if (!xml && !fdatei_drop) {
            ereignis->ignore();
            return false;
        }
    }

    if (fbFileName || fbFileContents) {
        ereignis->acceptProposedAction();
        return true;
    }
    ereignis->ignore();
    return false;
}

QString CDragDrop::schreibe_temporaer(const QString& name, const QByteArray& inhalt)
{
    const QString verzeichnis = QDir::tempPath();
    const QString vorlage = verzeichnis + QDir::separator() + name;
    if (name.isEmpty() || !liegt_in_verzeichnis(vorlage, verzeichnis)) return QString();
    QTemporaryFile datei(vorlage);
    datei.setAutoRemove(false);
    if (!datei.open()) return QString();
    const QString pfad = datei.fileName();
    if (datei.write(inhalt) != inhalt.size()) {
        datei.close();
        QFile::remove(pfad);
        return QString();
    }
    datei.close();
    return pfad;
}

void CDragDrop::uebernimm_anlagen(const QMimeData* daten)
{
    CQWinMime* mime = CQWinMime::gib_instanz();
    for (const QString& format : mime->formate(daten))
        qDebug().noquote() << QStringLiteral("Format '%1': %2")
                                  .arg(format)
                                  .arg(mime->lese_format(daten, format).size());

    const QByteArray beschreibung =
        mime->lese_format(daten, QLatin1String(MIME_QT_FILEGROUPDESCRIPTOR));
    const QStringList namen = CQWinMime::lese_deskriptor(beschreibung);
    const QString verzeichnis = QDir::tempPath();
    bool mailer_gefragt = false;

    for (int i = 0; i < namen.size(); ++i) {
        qDebug().noquote() << QStringLiteral("Drop Anlage %1: '%2'").arg(i + 1).arg(namen.at(i));
        const QByteArray inhalt =
            mime->lese_format(daten, QLatin1String(MIME_OUTLOOK_FILECONTENTS));
        const bool ist_mail = mime->ist_mail(daten, i);
        // Names come from outside: only the plain file name is used.
        const QString name = sicherer_dateiname(namen.at(i));

        if (fdatei_drop && inhalt.isEmpty()) {
            CMailAblage* ablage = gib_mail_ablage();
            if (foutlook_elemente) {
                if (!mailer_gefragt) {
                    mailer_gefragt = true;
                    if (ablage)
                        fdateien << ablage->speichere_explorer_msg(verzeichnis,
                                                                   QStringLiteral("wurst"));
                }
            } else if (name.endsWith(QLatin1String(".msg"))) {
                const QString pfad = verzeichnis + QDir::separator() + name;
                if (liegt_in_verzeichnis(pfad, verzeichnis) && ablage &&
                    ablage->speichere_anlage_msg(verzeichnis, name))
                    fdateien << pfad;
            }
            continue;
        }

        const bool xml = fxml_drop && !ist_mail && inhalt.contains("<?xml");
        // Other items only for file drops; nothing is written that no list
        // would take.
        if (!xml && !fdatei_drop) continue;

        QString ziel = name;
        if (xml) {
            QString basis = name;
            if (basis.endsWith(QLatin1String(".xml"))) basis.chop(4);
            ziel = basis.isEmpty() ? QStringLiteral("import_XXXXXX.xml")
                                   : basis + QStringLiteral("_XXXXXX.xml");
        } else {
            const int punkt = ziel.lastIndexOf(QLatin1Char('.'));
            if (punkt >= 0) ziel.insert(punkt, QStringLiteral("_XXXXXX"));
        }
        const QString pfad = schreibe_temporaer(ziel, inhalt);
        if (pfad.isEmpty()) continue;
        if (xml) fxml_dateien << pfad;
        else fdateien << pfad;
    }
}

bool CDragDrop::action_dropEvent(QDropEvent* ereignis)
{
    qDebug() << "- action_dropEvent -";
    ereignis->acceptProposedAction();
    fdateien.clear();
    fxml_dateien.clear();
    if (!fxml_drop && !fdatei_drop) return false;
    const QMimeData* daten = ereignis->mimeData();

    if (fbFileName) {
        int nummer = 0;
        const QList<QUrl> urls = daten ? daten->urls() : QList<QUrl>();
        for (const QUrl& url : urls) {
            const QString pfad = url.toLocalFile();
            qDebug().noquote() << QStringLiteral("Drop Datei %1: '%2'").arg(++nummer).arg(pfad);
            if (pfad.isEmpty()) continue;
            const bool xml = hat_xml_endung(pfad);
            if (fxml_drop && xml) fxml_dateien << pfad;
            if (fdatei_drop && (!fxml_drop || !xml)) fdateien << pfad;
        }
        if (fmozilla) {
            const QStringList gefunden = fxml_dateien;
            fdateien.clear();
            fxml_dateien.clear();
            for (const QString& pfad : gefunden) {
                QString name = QFileInfo(pfad).fileName().toLower();
                if (name.endsWith(QLatin1String(".xml"))) name.chop(4);
                name = name.isEmpty() ? QStringLiteral("import_XXXXXX.xml")
                                      : name + QStringLiteral("_XXXXXX.xml");
                QFile quelle(pfad);
                if (!quelle.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
                const QByteArray inhalt = quelle.readAll();
                quelle.close();
                const QString kopie = schreibe_temporaer(name, inhalt);
                if (!kopie.isEmpty()) fxml_dateien << kopie;
            }
        }
        fbFileContents = false;
    }

    if (fbFileContents) uebernimm_anlagen(daten);

    const bool temporaer = fbFileContents || fmozilla;
    if (!fdateien.isEmpty()) {
        fdateien_wartend.reset(new CDropListe{fdateien, temporaer});
    }
    if (!fxml_dateien.isEmpty()) {
        fxml_wartend.reset(new CDropListe{fxml_dateien, temporaer});
    }
    return true;
}

bool CDragDrop::action_dropXMLFile()
{
    if (!fxml_drop || !fxml_wartend) return false;
    fxml_dateien = fxml_wartend->fdateien;
    fbFileContents = fxml_wartend->ftemporaer;
    fxml_wartend.reset();
    return !fxml_dateien.isEmpty();
}

bool CDragDrop::action_dropFile()
{
    qDebug() << "CDragDrop::action_dropFile" << fdatei_drop
             << static_cast<const void*>(fdateien_wartend.get());
    if (!fdatei_drop || !fdateien_wartend) return false;
    fdateien = fdateien_wartend->fdateien;
    fbFileContents = fdateien_wartend->ftemporaer;
    fdateien_wartend.reset();
    return !fdateien.isEmpty();
}
