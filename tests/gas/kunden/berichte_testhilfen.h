// What the gas report and mail tests share: a working folder with the
// shipped stylesheets, the table description and catalogues, loaded faults
// that go at the end, the mailer stand-in, and the XML read back.
#pragma once

#include "gas/kunden/cgasxmlbericht.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/boxantworten.h"
#include "tests/support/mailattrappe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

namespace gas_berichte_test {

// Path of every element ("a/b/c") with the texts found there, in order.
inline std::multimap<QString, QString> lies_xml(const QString& pfad)
{
    std::multimap<QString, QString> werte;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return werte;
    QXmlStreamReader leser(&datei);
    QStringList stapel;
    QString text;
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement()) {
            stapel << leser.name().toString();
            text.clear();
        } else if (leser.isCharacters()) {
            text += leser.text();
        } else if (leser.isEndElement()) {
            werte.emplace(stapel.join(QLatin1Char('/')), text);
            stapel.removeLast();
            text.clear();
        }
    }
    if (leser.hasError()) werte.emplace(QStringLiteral("!"), leser.errorString());
    return werte;
}

inline QStringList alle(const std::multimap<QString, QString>& werte, const char* pfad)
{
    QStringList liste;
    const auto bereich = werte.equal_range(QString::fromLatin1(pfad));
    for (auto it = bereich.first; it != bereich.second; ++it) liste << it->second;
    return liste;
}

// Deletes the top-level widgets of the type (a deleted one may take others
// with it).
template <typename T>
void schliesse_fenster()
{
    QList<QPointer<QWidget>> liste;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(w)) liste << w;
    for (const QPointer<QWidget>& w : liste) delete w.data();
}

class GasBerichtTest : public ::testing::Test {
protected:
    GasBerichtTest()
        : falter_ordner(gib_arbeitsverzeichnis_dir().absolutePath()),
          falter_root(gib_orvesta_root().absolutePath()),
          falte_methode(gib_sv_methode_xml_bericht().gib_wert()),
          falte_version(gib_ovmisc_kundenversion()),
          fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // The mail settings of the application.
        registriere_anwendung_einstellungen();
        // The customer version is a session value.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_arbeitsverzeichnis(CQString(fordner.path()));
        setze_orvesta_root(CQString(fordner.path()));
        // Qt WebEngine: the report object stays after showing its report.
        gib_sv_methode_xml_bericht().setze_wert(2);
        orvesta::test::lies_gas_kataloge();
    }
    ~GasBerichtTest() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        setze_kundenversion(falte_version);
        gib_sv_methode_xml_bericht().setze_wert(falte_methode);
        setze_orvesta_root(CQString(falter_root));
        setze_arbeitsverzeichnis(CQString(falter_ordner));
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // A stylesheet of the installation under its own or another name.
    void vorlage(const char* quelle, const char* name = nullptr)
    {
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QLatin1String(quelle),
                    pfad(QLatin1String(name ? name : quelle)));
    }
    void schreibe(const char* name, const QByteArray& inhalt)
    {
        QFile datei(pfad(QLatin1String(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
    }
    QString pfad(const QString& name) const { return QDir(fordner.path()).absoluteFilePath(name); }
    bool gibt(const char* name) const { return QFileInfo::exists(pfad(QLatin1String(name))); }

    CGasStoerung* stoerung(const char* nummer, CGasNetz* netz = nullptr)
    {
        auto* s = new CGasStoerung(CGasSchluessel(2, CQString("4711"), CQString("02"), 2023));
        s->setze_nummer(CQString(nummer));
        s->setze_netz(netz);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }
    static CGasNetz* netz(const char* verteiler = "")
    {
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("4711"), CQString("02"), 2023));
        n->setze_string(e_gn_s_mailverteiler, CQString(verteiler));
        return n;
    }
    // The report object deletes itself when it closes.
    static CGasXmlBericht* bericht() { return new CGasXmlBericht(nullptr, CQString("Bericht"), false); }

    orvesta::test::CGasTestZugriff fzugriff;
    QTemporaryDir fordner;
    orvesta::test::CBoxAntworten fboxen;
    orvesta::test::CMailAttrappe fmailer{fordner.path()};

private:
    QString falter_ordner;
    QString falter_root;
    unsigned falte_methode;
    unsigned falte_version;
    int fmodus;
};

}  // namespace gas_berichte_test
