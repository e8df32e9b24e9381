// Check for a newer published version: release notes, the user's consent,
// download of the update (or setup) archive over https, verification of its
// published SHA-256 sum, and the hand-over to the update program or the
// installation script. Everything runs inside the constructor.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class QIODevice;
class QWidget;

// The HTML loader (a loader dialog with its worker thread), registered by
// the browser part. Without one nothing can be loaded: every load fails.
class CUpdateLader {
public:
    virtual ~CUpdateLader() = default;
    // Loads adresse into daten, or into ziel when it is not null. The flags
    // say how the run ended.
    virtual void lade(QWidget* eltern, const QString& fenstertitel, const QString& titelzeile,
                      const QString& adresse, QByteArray& daten, QIODevice* ziel) = 0;
    virtual bool gib_ladefehler() const = 0;
    virtual bool gib_ladeabbruch() const = 0;
};

std::shared_ptr<CUpdateLader> setze_update_lader(std::shared_ptr<CUpdateLader> lader);
std::shared_ptr<CUpdateLader> gib_update_lader();

// Result flags of the last load (true when no loader is registered).
bool gib_ladefehler();
bool gib_ladeabbruch();

// Process start of the update program and the script (program and argument
// list, never a shell); replaceable for tests. Returns true when started.
using CUpdateStarter = bool (*)(const QString& programm, const QStringList& argumente);
CUpdateStarter setze_update_starter(CUpdateStarter starter);

// Date text "dd.MM.yy"; a year below 2000 is moved on by 100 years.
QDate lies_programmdatum(const QString& datumstext);

struct SVersionsInfo {
    QString nummer;
    QString typ;
    QDate datum;
    QDate major_datum;
};
// Cuts out the version element of the version file and reads its spans;
// false with fehler filled when the marker is missing or the piece is not
// well-formed.
bool lies_versionsdatei(const QByteArray& text, SVersionsInfo& info, QString& fehler);
// Every placeholder of the template replaced (table of the installation
// script); unknown ones stay.
QString fuelle_installationsscript(QString vorlage, const QString& exe, const QString& updater,
                                   const QString& programm, const QString& temp,
                                   const QString& appdir, const QString& setupzip,
                                   const QString& setupexe);
// The SHA-256 sum in a published ".sha256" text ("<64 hex digits>" first).
QByteArray lies_sha256_summe(const QByteArray& text);

class CAutoUpdate : public QObject {
public:
    CAutoUpdate(QWidget* eltern, const QString& datumstext, const QString& version,
                const QString& programmname, const bool& melden_wenn_aktuell,
                bool neuinstallation_erzwingen);
    ~CAutoUpdate() override;

    bool ist_aktuell() const { return faktuell; }
    bool ist_gestartet() const { return fgestartet; }

    void pruefe_update(bool melden_wenn_aktuell);
    bool schreibe_installationsscript(const QString& setup_archiv);
    bool melde_updatefehler(const QString& detail, bool mit_praefix);
    bool melde_downloadfehler(const QString& detail);

private:
    // Loads adresse (an https address) into ziel and checks it against the
    // published sum next to it; false after its error message.
    bool lade_archiv(const QString& adresse, QFile& ziel);

    QWidget* feltern = nullptr;
    bool faktuell = true;
    bool fgestartet = false;
    bool fneuinstallation_erzwingen = false;
    QDate fprogrammdatum;
    QString fversion;
    QString fdatumstext;
    QString fprogrammname;
};
