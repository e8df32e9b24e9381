/*
 * Sets up log4cpp from an init file and remembers where the log file lies. konfiguriere_logger
 * makes the documents folder the base, moves relative appender files of the init file into it, and
 * falls back to a default file appender if no init file is found or its configuration fails.
 * konfiguriere_logger_einfach passes the init file to log4cpp as it is. Folder, file name and base
 * are shared values behind one lock, read later by gib_logdatei and the appender path functions.
 */
#include "foundation/steuer/loggerkonfiguration.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>

#include <log4cpp/Category.hh>
#include <log4cpp/Configurator.hh>
#include <log4cpp/FileAppender.hh>
#include <log4cpp/PatternLayout.hh>
#include <log4cpp/PropertyConfigurator.hh>

#include <iostream>
#include <mutex>

namespace {

// Process-wide values, built on first use.
struct SLogWerte {
    // Guards the three strings below. It is not recursive, so code that holds it must not call
    // another setter or getter of these values.
    std::mutex sperre;
    QString verzeichnis;
    QString dateiname;
    std::string basis;
};

// Created once and never deleted, so the values can still be read while the program shuts down.
SLogWerte& werte()
{
    static SLogWerte* w = new SLogWerte();
    return *w;
}

std::string utf8(const QString& text)
{
    const QByteArray b = text.toUtf8();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

void setze_basis(const std::string& basis)
{
    SLogWerte& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.basis = basis;
}

void setze_verzeichnis(const QString& verzeichnis)
{
    SLogWerte& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.verzeichnis = verzeichnis;
}

void setze_dateiname(const QString& dateiname)
{
    SLogWerte& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.dateiname = dateiname;
}

// The word after the first word equal to schluessel (split at single
// blanks); empty when there is none.
QString wort_nach(const QString& zeile, const QString& schluessel)
{
    // Two blanks in a row produce an empty word between them: "path  logs" gives an empty result,
    // which the caller ignores.
    const QStringList woerter = zeile.split(QLatin1Char(' '));
    const int pos = woerter.indexOf(schluessel);
    if (pos < 0 || pos + 1 >= woerter.size()) return QString();
    return woerter.at(pos + 1);
}

// The "file" and "path" lines of the init file tell where the log file lies.
void lese_logdatei_angaben(const QString& pfad)
{
    // Braces are needed here; with round brackets the line would declare a function.
    CQIODatei datei{CQString(pfad)};
    if (!datei.oeffne(true, false, true, false, false)) return;
    CQString zeile;
    int zaehler = 0;
    while (datei.lese_zeile(zeile, zaehler, false)) {
        if (zeile.startsWith(QLatin1Char('#'))) continue;
        // A line containing both words is taken as a "file" line only. The test matches parts of
        // words, but wort_nach needs the whole word, so "appender.A.fileName=x" changes nothing.
        // If several lines match, the last one wins.
        if (zeile.contains(QLatin1String("file"))) {
            const QString name = wort_nach(zeile, QStringLiteral("file"));
            if (!name.isEmpty()) setze_dateiname(name);
        } else if (zeile.contains(QLatin1String("path"))) {
            const QString ordner = wort_nach(zeile, QStringLiteral("path"));
            if (ordner == QLatin1String("./"))
                setze_verzeichnis(QDir::currentPath());
            else if (!ordner.isEmpty())
                setze_verzeichnis(ordner);
        }
    }
    datei.schliesse();
}

std::string trimme(const std::string& text)
{
    const char* leer = " \t\r\n";
    const size_t anfang = text.find_first_not_of(leer);
    // Text of blanks only ends here, because the length below cannot be computed without a first
    // character.
    if (anfang == std::string::npos) return std::string();
    const size_t ende = text.find_last_not_of(leer);
    return text.substr(anfang, ende - anfang + 1);
}

// The property text with the "fileName" of every appender placed in the
// base folder (relative names only; names built from ${...} stay).
std::string verlege_appenderdateien(const std::string& inhalt, const std::string& basis)
{
    // With the base "/home/docs" the line "log4cpp.appender.A.fileName=app.log" becomes
    // "log4cpp.appender.A.fileName=/home/docs/app.log". Other lines are copied unchanged, and a
    // last line without a line break gets one.
    std::string ergebnis;
    size_t anfang = 0;
    while (anfang < inhalt.size()) {
        size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        const std::string zeile = inhalt.substr(anfang, ende - anfang);
        anfang = ende + 1;

        std::string neu = zeile;
        const size_t kommentar = zeile.find('#');
        // Only the part before "#" is examined. A rewritten line is built from this part, so it
        // loses its trailing comment.
        const std::string befehl = kommentar == std::string::npos ? zeile : zeile.substr(0, kommentar);
        const size_t gleich = befehl.find('=');
        if (kommentar != 0 && gleich != std::string::npos) {
            std::string schluessel = trimme(befehl.substr(0, gleich));
            const size_t punkt = schluessel.find('.');
            const std::string vorn = schluessel.substr(0, punkt);
            if (punkt != std::string::npos && (vorn == "log4j" || vorn == "log4cpp"))
                schluessel = schluessel.substr(punkt + 1);
            const std::string wert = trimme(befehl.substr(gleich + 1));
            const std::string praefix = "appender.";
            const std::string suffix = ".fileName";
            // Exactly one name may stand between prefix and suffix. "appender.A.fileName" has 19
            // characters, more than 9 + 9, and its next dot is at 10 = 19 - 9, so it matches;
            // "appender.A.layout.fileName" does not, since its next dot is at 10 and not at 17.
            // The length test comes first so that the subtraction cannot go below zero.
            const bool ist_dateiname =
                schluessel.size() > praefix.size() + suffix.size() &&
                schluessel.compare(0, praefix.size(), praefix) == 0 &&
                schluessel.compare(schluessel.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                schluessel.find('.', praefix.size()) == schluessel.size() - suffix.size();
            if (ist_dateiname && !wert.empty() && wert[0] != '/' &&
                wert.find("${") == std::string::npos)
                neu = befehl.substr(0, gleich) + "=" + basis + "/" + wert;
        }
        ergebnis += neu;
        ergebnis += '\n';
    }
    return ergebnis;
}

// log4cpp's property configuration of the file P, with the file appenders
// in the base folder.
void konfiguriere_aus_datei(const QString& pfad)
{
    const std::string basis = gib_appender_basisverzeichnis();
    QFile quelle(pfad);
    // Without a base there is nothing to move, and an unreadable file is left to log4cpp to
    // report.
    if (basis.empty() || !quelle.open(QIODevice::ReadOnly)) {
        log4cpp::PropertyConfigurator::configure(utf8(pfad));
        return;
    }
    const QByteArray roh = quelle.readAll();
    quelle.close();
    const std::string inhalt =
        verlege_appenderdateien(std::string(roh.constData(), static_cast<size_t>(roh.size())), basis);

    // The copy is deleted when this object goes out of scope, so the configuration has to be read
    // before the function returns.
    QTemporaryFile kopie(QDir::tempPath() + QStringLiteral("/log4cpp_XXXXXX.init"));
    // log4cpp opens the copy by its name, so everything must be written and flushed beforehand.
    if (!kopie.open() ||
        kopie.write(inhalt.data(), static_cast<qint64>(inhalt.size())) !=
            static_cast<qint64>(inhalt.size()) ||
        !kopie.flush()) {
        // Uses log4cpp's own exception type, so konfiguriere_logger handles it like a faulty init
        // file and takes the default logger.
        throw log4cpp::ConfigureFailure("File " + utf8(pfad) + " could not be prepared");
    }
    log4cpp::PropertyConfigurator::configure(utf8(kopie.fileName()));
}

// Layout "%D: %m%n"; a library without the "%D" conversion gets its own
// date and time ("%d") instead.
log4cpp::PatternLayout* neues_datumslayout()
{
    auto* layout = new log4cpp::PatternLayout();
    try {
        layout->setConversionPattern("%D: %m%n");
    } catch (const log4cpp::ConfigureFailure&) {
        layout->setConversionPattern("%d: %m%n");
    }
    return layout;
}

}  // namespace

std::string gib_appender_basisverzeichnis()
{
    SLogWerte& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    return w.basis;
}

// With the base "/home/docs", "app.log" becomes "/home/docs/app.log"; an absolute or empty name,
// or an empty base, leaves the name unchanged.
std::string gib_appender_dateipfad(const std::string& name)
{
    const std::string basis = gib_appender_basisverzeichnis();
    if (basis.empty() || name.empty() || name[0] == '/') return name;
    return basis + "/" + name;
}

void konfiguriere_logger(const QString& initdatei, const QString& suffix)
{
    // While the base is empty, gib_appender_dateipfad returns names unchanged; the documents
    // folder takes effect only after the category instance has been fetched.
    setze_basis(std::string());
    CQCat::setze_standardname(CQString(QCoreApplication::applicationName()));
    CQCat* instanz = CQCat::gib_instanz();

    QString dokumente = gib_shell_ordner(CSIDL_PERSONAL);
    if (dokumente.isEmpty()) dokumente = gib_home_dir().absolutePath();
    setze_basis(utf8(dokumente));
    setze_verzeichnis(dokumente);

    log4cpp::Category& root = log4cpp::Category::getRoot();
    root.setPriority(log4cpp::Priority::INFO);
    setze_debug_ausgabe(false);

    if (log4cpp::Appender* vorhanden = root.getAppender()) {
        auto* layout = new log4cpp::PatternLayout();
        try {
            layout->setConversionPattern("%m%n");
            vorhanden->setLayout(layout);
        } catch (const log4cpp::ConfigureFailure&) {
            // If the pattern is refused, setLayout was not reached and the layout still belongs to
            // this code; after setLayout it belongs to the appender.
            delete layout;
        }
    }

    // Set only after the whole configuration has succeeded, so a missing file and an exception
    // both lead to the default logger below.
    bool fertig = false;
    try {
        const QString pfad = suche_support_datei(initdatei, true, false);
        if (!pfad.isEmpty() && QFile::exists(pfad)) {
            lese_logdatei_angaben(pfad);
            konfiguriere_aus_datei(pfad);
            instanz->info(QStringLiteral("Logger: %1").arg(pfad));
            fertig = true;
        }
    } catch (const log4cpp::ConfigureFailure& fehler) {
        std::cerr << "Configure Problem " << fehler.what() << "\n";
        instanz->error(QStringLiteral("Logger: Configure Problem %1").arg(QString::fromUtf8(fehler.what())));
    }

    if (!fertig) {
        const QString datei = CQCat::gib_standardname() + suffix + QStringLiteral(".log");
        // The last argument opens the file for appending, so earlier entries are kept. The root
        // category takes ownership of the appender.
        auto* appender = new log4cpp::FileAppender("root", gib_appender_dateipfad(utf8(datei)), true);
        appender->setLayout(neues_datumslayout());
        root.addAppender(appender);
        instanz->info(QStringLiteral("Verwende Default-Logger '%1' im Verzeichnis eigene Dateien (%2)")
                          .arg(datei, dokumente));
        // lese_logdatei_angaben may have stored folder and name before the configuration failed,
        // so both are set again to match the file really used.
        setze_verzeichnis(dokumente);
        setze_dateiname(datei);
    }
}

// The empty base leaves relative file names as the init file gives them. A ConfigureFailure is not
// caught here and reaches the caller.
void konfiguriere_logger_einfach(const QString& initdatei)
{
    setze_basis(std::string());
    setze_verzeichnis(QString());
    const QString pfad = suche_support_datei(initdatei, true, false);
    log4cpp::PropertyConfigurator::configure(utf8(pfad));
    CQCat::gib_instanz()->info(QStringLiteral("OV2 Log: %1").arg(pfad));
}

QString gib_logdatei()
{
    SLogWerte& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    // Backslashes are unified after joining: "C:\logs" and "app.log" give "C:/logs/app.log".
    QString pfad = w.verzeichnis + QLatin1Char('/') + w.dateiname;
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return pfad;
}
