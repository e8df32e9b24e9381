// Drop logic of the workspace and the document widgets: which drags are
// accepted, and dropped files, mails and attachments as two lists of local
// files (XML files and other files), with temporary copies of what exists
// only in memory.
//
// Mail programs here offer file names as "text/uri-list" and whole mails as
// "message/rfc822". CQWinMime converts these into the formats the drop
// logic reads: "Outlook/FileContents" delivers the mails one after the
// other, the file group descriptor (count, then 332 bytes per item with the
// name at offset 72) names them "<subject>.eml".
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QDragEnterEvent;
class QDropEvent;
class QMimeData;

extern const char* const MIME_OUTLOOK_FILECONTENTS;        // "Outlook/FileContents"
extern const char* const MIME_OUTLOOK_RENPRIVATEITEM;      // "Outlook/RenPrivateItem"
extern const char* const MIME_QT_FILENAME;                 // Qt name of FileName
extern const char* const MIME_QT_FILEGROUPDESCRIPTOR;      // Qt name of FileGroupDescriptor
extern const char* const MIME_QT_DRAGCONTEXT;              // Qt name of DragContext
extern const char* const MIME_QT_RENPRIVATEMESSAGES;       // Qt name of RenPrivateMessages
extern const char* const MIME_MOZILLA_URL;                 // "text/x-moz-url"
extern const char* const MIME_MAIL;                        // "message/rfc822"

// Saving mails and mail attachments through the mail program; the mail
// bridge registers it. Without one nothing is saved.
class CMailAblage {
public:
    virtual ~CMailAblage();
    // The mails selected in the mail program saved into verzeichnis; their
    // paths.
    virtual QStringList speichere_explorer_msg(const QString& verzeichnis,
                                               const QString& name) = 0;
    // The attachment name saved into verzeichnis; false when it failed.
    virtual bool speichere_anlage_msg(const QString& verzeichnis, const QString& name) = 0;
};
// Not owned; null removes it. Returns the previous one.
CMailAblage* setze_mail_ablage(CMailAblage* ablage);
CMailAblage* gib_mail_ablage();

// The converter of the mail formats; one per process, made by the first
// CDragDrop and never deleted.
class CQWinMime {
public:
    static CQWinMime* gib_instanz();
    static bool existiert();

    // The converter puts nothing on the clipboard.
    bool canConvertFromMime(const QString& format, const QMimeData* daten) const;
    bool convertFromMime(const QString& format, const QMimeData* daten, QByteArray& ziel) const;
    QStringList formatsForMime(const QString& mime, const QMimeData* daten) const;
    // "Outlook/FileContents": always; "Outlook/RenPrivateItem": when mails
    // are offered; the descriptor's Qt name: restarts the numbering, false.
    bool canConvertToMime(const QString& mime, const QMimeData* daten);
    // "Outlook/FileContents": the next mail; after the last an empty
    // variant, and the numbering starts again.
    QVariant convertToMime(const QString& mime, const QMimeData* daten, QVariant::Type typ);
    // "message/rfc822" -> "Outlook/FileContents"; anything else "".
    QString mimeForFormat(const QString& format);

    // The drag's formats as the drop logic reads them: its own, then those
    // this converter makes of them.
    QStringList formate(const QMimeData* daten);
    // One format's data: the descriptor (restarting the numbering), the next
    // contents, or the data itself.
    QByteArray lese_format(const QMimeData* daten, const QString& format);
    // True when the item (counted from 0) is a whole mail.
    bool ist_mail(const QMimeData* daten, int element) const;

    // Descriptor of names; names are cut to 259 characters.
    static QByteArray baue_deskriptor(const QStringList& namen);
    // Names of a descriptor, as long as its data holds the name fields.
    static QStringList lese_deskriptor(const QByteArray& deskriptor);
    // "<subject>.eml" (a safe plain name), or "mail.eml".
    static QString mail_name(const QByteArray& mail);

    int gib_naechstes_element() const { return fnaechstes_element; }

private:
    CQWinMime();
    static QList<QByteArray> mails(const QMimeData* daten);

    QString fcf_renprivateitem;
    QString fcf_filecontents;
    int fnaechstes_element = 0;
};

struct CDropListe {
    QStringList fdateien;
    bool ftemporaer = false;
};

class CDragDrop : public QObject {
    Q_OBJECT
public:
    CDragDrop();
    ~CDragDrop() override;

    void setze_datei_drop(bool an) { fdatei_drop = an; }
    void setze_xml_drop(bool an) { fxml_drop = an; }
    // Lower case; empty: every suffix.
    void setze_endungen(const QStringList& endungen) { fendungen = endungen; }

    bool gib_bFileName() const { return fbFileName; }
    bool gib_bFileContents() const { return fbFileContents; }
    QStringList gib_dateien() const { return fdateien; }
    QStringList gib_xml_dateien() const { return fxml_dateien; }
    bool hat_wartende_dateien() const { return fdateien_wartend != nullptr; }
    bool hat_wartende_xml_dateien() const { return fxml_wartend != nullptr; }

    // True when the drag was accepted.
    bool action_dragEnterEvent(QDragEnterEvent* ereignis);
    // True when lists were prepared for fetching.
    bool action_dropEvent(QDropEvent* ereignis);
    // Move the pending list into fxml_dateien / fdateien; true when not empty.
    bool action_dropXMLFile();
    bool action_dropFile();

    // An existing file with the suffix "xml" in any case.
    static bool hat_xml_endung(const QString& pfad);

private:
    bool endung_erlaubt(const QString& pfad) const;
    void uebernimm_anlagen(const QMimeData* daten);
    // A temporary file from the template in the temporary folder; its path,
    // empty when it could not be made or would lie outside that folder.
    static QString schreibe_temporaer(const QString& name, const QByteArray& inhalt);

    bool fdatei_drop = false;
    bool fxml_drop = false;
    bool fbFileName = false;
    bool fbFileContents = false;
    bool fmozilla = false;
    bool foutlook_elemente = false;
    int fanzahl = 0;
    std::unique_ptr<CDropListe> fdateien_wartend;
    std::unique_ptr<CDropListe> fxml_wartend;
    QStringList fdateien;
    QStringList fxml_dateien;
    QStringList fendungen;
};

// The plain file name of an item name from outside (no folders, not "."
// or ".."); empty when nothing is left.
QString sicherer_dateiname(const QString& name);
// True when pfad lies inside verzeichnis.
bool liegt_in_verzeichnis(const QString& pfad, const QString& verzeichnis);
