/*
 * Holds the language of the user interface in one process-wide state and exchanges the translators
 * when it changes. lade_uebersetzungen checks a requested code against the files on disk, makes it
 * the current language and then replaces Qt's own translators, the program's translator and the
 * core library's table. German counts as built in: choosing it removes the program translator and
 * the table instead of loading new ones. A CSprache object has to be constructed before anything
 * is loaded or listed, because its name supplies the prefix of the file names.
 */
#include "foundation/steuer/csprache.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <QtDebug>

#include <iostream>
#include <vector>

ORV_KLASSE_DEF(CSprache, CBasis)

CQtUebersetzeInterface::~CQtUebersetzeInterface() = default;

void CQtUebersetzeInterface::uebersetze_text(CString& ergebnis, const CString& text, const CString&)
{
    // The lookup runs in QObject's translation context. The bytes stay in a local variable because
    // constData points into them until the string has been copied.
    const QByteArray utf8 = QObject::tr(text.std_string().c_str()).toUtf8();
    ergebnis = CString(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

namespace {

// Process-wide state of the language layer; filled on the main thread.
struct SSprachzustand {
    // Empty until a CSprache is constructed.
    CQString praefix;
    // Starts as "de", so a first call for German takes the branch for an unchanged language in
    // lade_uebersetzungen.
    CQString geladene_sprache = CQString("de");
    // Owned; entferne_qt_uebersetzungen uninstalls and deletes them together.
    std::vector<QTranslator*> qt_uebersetzer;
    QTranslator* programm_uebersetzer = nullptr;
    // Owned, and null while German is loaded.
    CI18n* sprachtabelle = nullptr;
    // The foreign table that was current before the first own one; not owned, only kept so that it
    // can be restored.
    CI18n* vorherige_tabelle = nullptr;
    // Owned; sprachtabelle is given this pointer, so the table is deleted before the hook wherever
    // both go.
    CQtUebersetzeInterface* uebersetzer_hook = nullptr;
};

SSprachzustand& zustand()
{
    // Allocated once and not freed, so it remains usable while static objects are being destroyed.
    static SSprachzustand* z = new SSprachzustand();
    return *z;
}

bool existiert(const QString& pfad)
{
    return QFile::exists(pfad);
}

// Installs qt_<code>.qm and qtbase_<code>.qm where they exist: from the
// translations folder, else from the Qt installation's.
void installiere_qt_uebersetzungen(const QString& ordner, const QString& code)
{
    SSprachzustand& z = zustand();
    const QString qt_ordner = gib_qt_uebersetzungs_dir().absolutePath();
    for (const char* stamm : {"qt_", "qtbase_"}) {
        const QString datei = QLatin1String(stamm) + code + QStringLiteral(".qm");
        QString quelle = ordner;
        // The fallback is decided for each file separately: for "fr", qt_fr.qm may come from the
        // translations folder and qtbase_fr.qm from the Qt installation.
        if (!existiert(quelle + QLatin1Char('/') + datei)) quelle = qt_ordner;
        if (!existiert(quelle + QLatin1Char('/') + datei)) {
            // Qt's own dialogs then stay in English; the program goes on.
            if (QLatin1String(stamm) == QLatin1String("qtbase_"))
                CQCat::gib_instanz()->info(
                    CQString(QStringLiteral("Qt-Sprachdatei '%1' fehlt in '%2' und '%3'").arg(datei, ordner, qt_ordner)));
            continue;
        }
        auto* uebersetzer = new QTranslator();
        if (!uebersetzer->load(datei, quelle)) {
            CQCat::gib_instanz()->info(
                CQString(QStringLiteral("Qt-Sprachdatei '%1/%2' ist nicht lesbar").arg(quelle, datei)));
            delete uebersetzer;
            continue;
        }
        // Qt asks the translator installed last first, so the program's translator, installed
        // after these on a language change, takes precedence over them.
        QCoreApplication::installTranslator(uebersetzer);
        z.qt_uebersetzer.push_back(uebersetzer);
    }
}

void entferne_qt_uebersetzungen()
{
    SSprachzustand& z = zustand();
    for (QTranslator* uebersetzer : z.qt_uebersetzer) {
        QCoreApplication::removeTranslator(uebersetzer);
        delete uebersetzer;
    }
    z.qt_uebersetzer.clear();
}

void entferne_programm_uebersetzer()
{
    SSprachzustand& z = zustand();
    if (!z.programm_uebersetzer) return;
    QCoreApplication::removeTranslator(z.programm_uebersetzer);
    delete z.programm_uebersetzer;
    z.programm_uebersetzer = nullptr;
}

// Deletes the language table; a table current before it becomes current
// again first, so that the current table is never a deleted one.
void verwerfe_sprachtabelle()
{
    SSprachzustand& z = zustand();
    if (z.vorherige_tabelle) {
        setze_ci18n(z.vorherige_tabelle);
        z.vorherige_tabelle = nullptr;
    }
    if (!z.sprachtabelle) return;
    // Still true when there was no earlier table to restore; the pointer must be cleared before
    // the table is deleted.
    if (gib_ci18n() == z.sprachtabelle) setze_ci18n(nullptr);
    delete z.sprachtabelle;
    z.sprachtabelle = nullptr;
    delete z.uebersetzer_hook;
    z.uebersetzer_hook = nullptr;
}

CString mit_text(const char* muster, const QString& wert)
{
    CString text = uebersetze_meldung(CString(muster), CSprache::klassen_id());
    const QByteArray utf8 = wert.toUtf8();
    text.arg(CString(std::string(utf8.constData(), static_cast<size_t>(utf8.size()))));
    return text;
}

}  // namespace

CSprache::CSprache(const CQString& name)
{
    // The prefix outlives the object, and a further object would replace it. A name "Demo" gives
    // "demo" and thus files such as demo_en.qm.
    zustand().praefix = name.toLower();
}

CSprache::~CSprache() = default;

CQString CSprache::gib_praefix()
{
    return zustand().praefix;
}

CQString CSprache::gib_geladene_sprache()
{
    return zustand().geladene_sprache;
}

void CSprache::setze_geladene_sprache(const CQString& code)
{
    // Only records the code and loads nothing; lade_uebersetzungen would then treat that language
    // as loaded and skip the exchange.
    zustand().geladene_sprache = code;
}

CQString CSprache::gib_systemsprache(bool kurz)
{
    // A system locale "de_DE" becomes "de_de", and the short form is "de".
    const CQString name = CQString(QLocale::system().name()).toLower();
    return kurz ? name.mid(0, 2) : name;
}

CQString CSprache::gib_standardsprache()
{
    const CQString code = gib_systemsprache(true);
    if (gib_sprachen().contains(code)) return code;
    // Returned without a check that English files are installed.
    return CQString("en");
}

bool CSprache::ist_sprache_unterstuetzt(const CQString& code)
{
    // lade_uebersetzungen does not ask about an empty code, which there means keeping the current
    // language.
    if (code.isEmpty()) return false;
    return gib_sprachen().contains(code);
}

QMap<QString, QString> CSprache::gib_sprachen()
{
    const QString praefix = zustand().praefix;
    const QString q = gib_uebersetzungs_dir().absolutePath();
    // The English program file alone decides the layout for every language; with it present, files
    // in the language folders of layout 2 are not looked at.
    const bool layout1 = existiert(q + QLatin1Char('/') + praefix + QStringLiteral("_en.qm"));

    // Layout 1: <praefix>_<code>.qm in the translations folder; layout 2:
    // <praefix>.qm in the language folder of the support folder.
    auto vorhanden = [&](const QString& code) {
        if (layout1) return existiert(q + QLatin1Char('/') + praefix + QStringLiteral("_%1.qm").arg(code));
        return existiert(gib_support_dir_fuer_sprache(CQString(code)).absolutePath() + QLatin1Char('/') +
                         praefix + QStringLiteral(".qm"));
    };

    QMap<QString, QString> sprachen;
    sprachen.insert(QStringLiteral("de"), tr("Deutsch"));
    if (layout1 || vorhanden(QStringLiteral("en"))) sprachen.insert(QStringLiteral("en"), tr("Englisch"));
    if (vorhanden(QStringLiteral("fr"))) sprachen.insert(QStringLiteral("fr"), tr("Französisch"));
    if (vorhanden(QStringLiteral("th"))) sprachen.insert(QStringLiteral("th"), tr("Thai"));

    const QString system = gib_systemsprache(true);
    static const QStringList bekannt = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr"),
                                        QStringLiteral("th")};
    // A further system language is offered under its locale name, as no translated name exists for
    // it: "it_it" is listed as "it" with the display name "it_it".
    if (!system.isEmpty() && !bekannt.contains(system) && vorhanden(system))
        sprachen.insert(system, gib_systemsprache(false));
    return sprachen;
}

void CSprache::lade_uebersetzungen(const CQString& code)
{
    SSprachzustand& z = zustand();

    // Checked before any state is touched, so a refused code leaves language, translators and
    // table as they were.
    if (!code.isEmpty() && !ist_sprache_unterstuetzt(code)) {
        const QString meldung = QStringLiteral("Language '%1' is not supported (no support files)!").arg(code);
        qDebug().noquote() << meldung;
        std::cout << meldung.toStdString() << "\n";
        return;
    }

    QString sprache = gib_sprache();
    if (!code.isEmpty()) {
        sprache = code;
        setze_sprache(code);
    }
    // With neither a requested nor a current language, the loaded one is made current; at program
    // start that is "de".
    if (sprache.isEmpty()) {
        setze_sprache(z.geladene_sprache);
        sprache = z.geladene_sprache;
    }

    const QString q = gib_uebersetzungs_dir().absolutePath();
    if (sprache == z.geladene_sprache) {
        // Covers the first call in German, where no change of language triggers the installation.
        // The test for an empty list keeps later calls from installing the files twice.
        if (sprache == QLatin1String("de") && z.qt_uebersetzer.empty())
            installiere_qt_uebersetzungen(q, sprache);
    } else {
        setze_geladene_sprache(CQString(sprache));
        entferne_qt_uebersetzungen();
        installiere_qt_uebersetzungen(q, sprache);

        // Both paths stay empty unless their file is found, and only then are they logged below.
        // The logging waits until the new translators are in place.
        QString itr;
        QString qm;
        if (sprache != QLatin1String("de")) {
            auto* tabelle = new CI18n();
            // The new table becomes current before the old one is deleted, so the current table is
            // never a deleted one.
            CI18n* vorher = setze_ci18n(tabelle);
            // Going from "fr" to "th", vorher is the own French table, which is deleted next and
            // must not be remembered. Only the first foreign table is kept.
            if (!z.vorherige_tabelle && vorher != z.sprachtabelle) z.vorherige_tabelle = vorher;
            if (z.sprachtabelle) {
                delete z.sprachtabelle;
                delete z.uebersetzer_hook;
                z.uebersetzer_hook = nullptr;
            }
            z.sprachtabelle = tabelle;

            itr = gib_support_dir(true).absolutePath() + QLatin1Char('/') + z.praefix +
                  QStringLiteral(".itr");
            // The .itr file is optional: without it the table stays without imported entries and
            // nothing is reported.
            if (existiert(itr))
                tabelle->importiere_uebersetzungen(itr.toStdString());
            else
                itr.clear();

            qm = q + QLatin1Char('/') + z.praefix + QLatin1Char('_') + sprache + QStringLiteral(".qm");
            if (!existiert(qm)) {
                const CString fehlt = mit_text("Fehlende Qt-Sprachdatei '%1'", qm);
                std::cerr << fehlt.std_string();
                CQCat::gib_instanz()->error(fehlt.std_string());
                qm.clear();
            } else {
                entferne_programm_uebersetzer();
                auto* uebersetzer = new QTranslator();
                uebersetzer->load(z.praefix + QLatin1Char('_') + sprache + QStringLiteral(".qm"), q);
                QCoreApplication::installTranslator(uebersetzer);
                z.programm_uebersetzer = uebersetzer;
            }
        } else {
            verwerfe_sprachtabelle();
            entferne_programm_uebersetzer();
        }

        if (!itr.isEmpty()) {
            const CString text = mit_text("System-Sprachdatei: '%1'", itr);
            qDebug().noquote() << QString::fromStdString(text.std_string());
            CQCat::gib_instanz()->info(text.std_string());
        }
        if (!qm.isEmpty()) {
            const QString text = tr("Qt-Sprachdatei: '%1'").arg(qm);
            qDebug().noquote() << text;
            CQCat::gib_instanz()->info(CQString(text));
        }
    }

    // Reached with an unchanged language as well, so an existing table gets a fresh hook on each
    // such call. In German there is no table to attach one to.
    if (z.sprachtabelle) {
        delete z.uebersetzer_hook;
        z.uebersetzer_hook = new CQtUebersetzeInterface();
        z.sprachtabelle->setze_uebersetzer(z.uebersetzer_hook);
    }
}

void lade_eingestellte_sprache()
{
    CSprache::lade_uebersetzungen(gib_text_einstellung("/Privat/Sprache"));
}
