// Identifiers and headings of the reliability key figures.
#include "zevav/evaluations/katalog_kennzahlen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <set>

namespace {

// Marks every text of context "QObject" it is asked for.
class QObjectUebersetzer : public QTranslator {
public:
    // The base class reports a translator with no loaded file as empty; this one makes its texts
    // in translate(), so it reports content.
    bool isEmpty() const override { return false; }
    // A null string for a foreign context lets Qt go on to the next translator and in the end to
    // the source text. A text of the asked context comes back in angle brackets, so
    // "Grundgesamtheit\nGG" becomes "<Grundgesamtheit\nGG>".
    QString translate(const char* kontext, const char* quelle, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(kontext) != "QObject") return QString();
        return QStringLiteral("<") + QString::fromUtf8(quelle) + QStringLiteral(">");
    }
};

QString text(const CQString& s) { return s; }

TEST(KatalogKennzahlen, JedeNummerHatEigeneVariableUndPassendeUeberschrift)
{
    std::set<QString> variablen;
    for (int n = 0; n <= 47; ++n) {
        const QString variable = text(gib_kenngroesse_variable(static_cast<unsigned>(n)));
        const QString ueberschrift = text(gib_kenngroesse_ueberschrift(n));
        EXPECT_TRUE(variable.startsWith(QLatin1String("evalz_"))) << n;
        // insert().second is false when the key is already in the set, so a key used for two
        // numbers is reported with its name.
        EXPECT_TRUE(variablen.insert(variable).second) << "doppelt: " << variable.toStdString();
        ASSERT_FALSE(ueberschrift.isEmpty()) << n;
        // The letter after the prefix names the kind of figure.
        const QString art = variable.mid(6);
        // mid(6) above has cut off the six characters of "evalz_"; section 0 to 0 keeps the part
        // before the first line feed, which is the line that names the kind.
        const QString erstes = ueberschrift.section(QLatin1Char('\n'), 0, 0);
        // These three keys break the letter rule: "plso" would demand "Wahrscheinlichkeit" but its
        // heading starts with "Spon.", "gg" would demand "Güte", and "abw" would demand "Anz.".
        if (variable == QLatin1String("evalz_plso") || variable == QLatin1String("evalz_gg") ||
            variable == QLatin1String("evalz_abw"))
            continue;
        // The last branch takes every letter not listed, in practice the g of keys such as
        // "evalz_gplso". "evalz_also" goes to "Anz." by its a.
        const char* erwartet = art.startsWith('h')   ? "Häufigkeit"
                               : art.startsWith('d') ? "Dauer"
                               : art.startsWith('p') ? "Wahrscheinlichkeit"
                               : art.startsWith('a') ? "Anz."
                               : art.startsWith('t') ? "Anteil"
                                                     : "Güte";
        EXPECT_EQ(erstes, QString::fromUtf8(erwartet)) << variable.toStdString();
    }
}

TEST(KatalogKennzahlen, AusgewaehlteZeilen)
{
    struct Fall {
        int nummer;
        const char* variable;
        const char* ueberschrift;
    };
    const Fall faelle[] = {
        {0, "evalz_hschutz", "Häufigkeit\nSchutz\n[1/a] o. [1/kma]"},
        {4, "evalz_hlang", "Häufigkeit\nlanger Störungen\n[1/a] o. [1/kma]"},
        {14, "evalz_plso", "Spon.\nLS-Öffnen"},
        {15, "evalz_gg", "Grundgesamtheit\nGG"},
        {18, "evalz_abw", "Abweichung\n[%]"},
        {22, "evalz_amerdbm", "Anz.\nME BM"},
        {25, "evalz_thandschutz", "Anteil\nHand Schutz\n[%]"},
        {43, "evalz_gplso", "Güte\nSpon.\nLS-Öffnen"},
        {44, "evalz_asueber", "Anz.\nSchutzüberfkt."},
        {47, "evalz_also", "Anz.\nSpon.\nLS-Öffnen"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(text(gib_kenngroesse_variable(static_cast<unsigned>(f.nummer))), QString::fromUtf8(f.variable));
        EXPECT_EQ(text(gib_kenngroesse_ueberschrift(f.nummer)), QString::fromUtf8(f.ueberschrift)) << f.nummer;
    }
}

TEST(KatalogKennzahlen, UnbekannteNummern)
{
    // 48 is the first number past the valid range 0 to 47, and 4294967295 is what -1 becomes as
    // unsigned.
    for (unsigned n : {48u, 100u, 4294967295u}) EXPECT_EQ(text(gib_kenngroesse_variable(n)), QStringLiteral("?VAR?"));
    for (int n : {48, -1, -100}) EXPECT_EQ(text(gib_kenngroesse_ueberschrift(n)), QStringLiteral("?zv?"));
}

TEST(KatalogKennzahlen, UeberschriftWirdBeiJedemAufrufUebersetzt)
{
    // Taken before the translator is installed, so it is the plain source text that the later
    // comparisons build on.
    const QString vorher = text(gib_kenngroesse_ueberschrift(14));
    QObjectUebersetzer uebersetzer;
    QCoreApplication::installTranslator(&uebersetzer);
    const QString uebersetzt = text(gib_kenngroesse_ueberschrift(14));
    const QString variable = text(gib_kenngroesse_variable(14u));
    const QString marke = text(gib_kenngroesse_ueberschrift(48));
    // Removed before the checks, so that the last lookup below runs without it and must give the
    // source text again; a heading kept from the translated call would fail there.
    QCoreApplication::removeTranslator(&uebersetzer);
    EXPECT_EQ(uebersetzt, QStringLiteral("<") + vorher + QStringLiteral(">"));
    EXPECT_EQ(variable, QStringLiteral("evalz_plso"));
    // The translator would bracket any text looked up in its context, so the bare marker and the
    // bare key show that neither goes through translation.
    EXPECT_EQ(marke, QStringLiteral("?zv?"));
    EXPECT_EQ(text(gib_kenngroesse_ueberschrift(14)), vorher);
}

}  // namespace
