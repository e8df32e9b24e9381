/*
 * Runs the export of the interruption survey into an Excel workbook and reads the result back cell
 * by cell. The fixture keeps template, target and layout settings in a temporary directory; a test
 * writes the template, creates faults, exports and then compares sheets. An empty return text
 * means success, anything else is a message for the user. Settings changed by a test take effect
 * because the export receives the same QSettings object. The tests also cover the layouts that
 * depend on the template version, and what is left on disk after a failure.
 */
#include "tests/support/testhilfen.h"
#include "tests/zevav/model/ecg_testhilfe.h"

#include "foundation/shell/cqexceldatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace ecg_test;
using Blaetter = std::vector<CQExcelDatei::CBlatt>;

class EcgExcelTest : public EcgTest {
protected:
    EcgExcelTest()
    {
        fvorlage = fverz.qpfad(QStringLiteral("vorlage.xlsx"));
        fziel = fverz.qpfad(QStringLiteral("vuv.xlsx"));
        fini = std::make_unique<QSettings>(fverz.qpfad(QStringLiteral("orvesta.ini")), QSettings::IniFormat);
        using namespace vuv_layout;
        fini->setValue(QLatin1String(VERSION_ZEILE), 57);
        fini->setValue(QLatin1String(VERSION_SPALTE), 14);
        fini->setValue(QLatin1String(ERHEBUNGSBLATT), QStringLiteral("Erhebung"));
        fini->setValue(QLatin1String(STRUKTURBLATT), QStringLiteral("Struktur"));
        fini->setValue(QLatin1String(ERKLAERUNGBLATT), QStringLiteral("Erklaerung"));
        fini->setValue(QLatin1String(KENNZAHLENBLATT), QStringLiteral("Kennzahlen"));
        // Template row 4 and end row 47 leave rows 5 to 47 for lines, which makes 43 before rows
        // have to be inserted.
        fini->setValue(QLatin1String(STARTZEILE), 4);
        fini->setValue(QLatin1String(ENDZEILE), 47);
        fini->setValue(QLatin1String(ZELZEILE), 22);
    }

    // The template: survey sheet with its template row 4 and a footer in
    // row 48, structure sheet with the version cell in row 60.
    void vorlage(const QString& versionszelle, int startzeile = 4)
    {
        Blaetter b(4);
        b[0].name = QStringLiteral("Erhebung");
        // A marker in a column the tests expect to stay untouched. Finding it in a written line
        // shows that the line was made from the template row.
        b[0].zellen[{startzeile, 20}].wert = QStringLiteral("Vorlage");
        b[0].zellen[{48, 1}].wert = QStringLiteral("Fusszeile");
        b[1].name = QStringLiteral("Struktur");
        // An empty text leaves the cell out altogether, which stands for a template without any
        // version.
        if (!versionszelle.isEmpty()) b[1].zellen[{60, 14}].wert = versionszelle;
        b[2].name = QStringLiteral("Erklaerung");
        b[3].name = QStringLiteral("Kennzahlen");
        QString fehler;
        // ASSERT_TRUE leaves only this helper, not the test that called it, and requires a
        // function returning void.
        ASSERT_TRUE(CQExcelDatei::schreibe_mappe(fvorlage, b, fehler)) << fehler.toStdString();
    }
    // n faults of 2016 in one medium-voltage network of operator "100",
    // one interruption of 30 minutes each, a minute apart.
    void stoerungen(int n)
    {
        for (int i = 0; i < n; ++i) {
            CStoerung& st = fall(2, 2016);
            // Fault i runs from 10:MM to 11:MM with the same minute MM, so its duration is 60
            // minutes. Number 44 lasts from 10:44 to 11:44. The remainder keeps the minute valid
            // from 60 faults on, where the times start to repeat.
            const QString von = QStringLiteral("10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
            const QString bis = QStringLiteral("11:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
            // The temporary byte arrays live until the end of this statement, so the pointers are
            // valid during the call but not afterwards.
            CVersorgungsstufen& v = vu(st, von.toLatin1().constData(), bis.toLatin1().constData());
            v.setze_anz_unterbr_stationen_direkt(2);
            im_netz(st);
        }
    }
    CQString exportiere(bool mit_einstellungen = true, const QString& vorlage = QString())
    {
        // QSettings writes with a delay. Syncing puts orvesta.ini on disk now, and the directory
        // listings in the tests expect to find it there.
        fini->sync();
        return CECG_Export().erzeuge_vuv_exceldatei(CQString(vorlage.isEmpty() ? fvorlage : vorlage), CQString(fziel),
                                                    2016, CQString("100"), CQString("123"),
                                                    mit_einstellungen ? fini.get() : nullptr, false);
    }
    // The sheets of the written workbook by name.
    std::map<QString, CQExcelDatei::CZellen> ergebnis()
    {
        Blaetter b;
        QString fehler;
        EXPECT_TRUE(CQExcelDatei::lese_mappe(fziel, b, fehler)) << fehler.toStdString();
        std::map<QString, CQExcelDatei::CZellen> m;
        for (auto& blatt : b) m[blatt.name] = blatt.zellen;
        return m;
    }
    static QVariant zelle(const CQExcelDatei::CZellen& z, int zeile, int spalte)
    {
        const auto it = z.find({zeile, spalte});
        // A missing cell gives an invalid variant, which lets the tests tell "not written" from a
        // written 0 or an empty text.
        return it == z.end() ? QVariant() : it->second.wert;
    }
    QStringList dateien() const
    {
        // Hidden files are listed too, so that a temporary file left behind by the export would
        // show up.
        return QDir(fverz.qpfad()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Declared before fini and therefore destroyed after it: QSettings may still write its file
    // while it is being destroyed and needs the directory for that.
    orvesta::test::TempArbeitsverzeichnis fverz;
    QString fvorlage;
    QString fziel;
    std::unique_ptr<QSettings> fini;
};

TEST_F(EcgExcelTest, MappeMitAllenBlaettern)
{
    vorlage(QStringLiteral("Stand: 12/2016"));
    stoerungen(1);
    CVersorgungsstufen& v = *fstoerungen.back()->gib_versorgungsstufen().front();
    v.setze_kundenklasse(0, 5);  // urban
    v.setze_kundenklasse(1, 0);  // intermediate: 0 is not written
    v.setze_kundenklasse(3, 2);  // load profile
    v.setze_kundenklasse(5, 3);  // trade
    // The separator is global. It is set to a comma to show that the export hands it back as it
    // was, and reset below for the tests that follow.
    setze_dezimal_trennzeichen(',');
    EXPECT_EQ(QString(exportiere()), QString());
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
    setze_dezimal_trennzeichen('.');
    EXPECT_EQ(dateien(), (QStringList{"orvesta.ini", "vorlage.xlsx", "vuv.xlsx"}));

    auto m = ergebnis();
    const auto& e = m[QStringLiteral("Erhebung")];
    // The template row is gone; the line took its place with its format.
    EXPECT_EQ(zelle(e, 4, 1).toString(), QStringLiteral("01.02.2016 10:00:00"));
    EXPECT_DOUBLE_EQ(zelle(e, 4, 2).toDouble(), 20.0);
    // From 10:00 to 11:00, written as minutes.
    EXPECT_DOUBLE_EQ(zelle(e, 4, 3).toDouble(), 60.0);
    EXPECT_DOUBLE_EQ(zelle(e, 4, 10).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(zelle(e, 4, 14).toDouble(), 5.0);
    EXPECT_FALSE(zelle(e, 4, 15).isValid());
    EXPECT_FALSE(zelle(e, 4, 17).isValid());
    // 2 customers with a load profile and 3 in trade give 5; column 17 stays empty.
    EXPECT_DOUBLE_EQ(zelle(e, 4, 18).toDouble(), 5.0);  // load profile + trade
    EXPECT_EQ(zelle(e, 4, 20).toString(), QStringLiteral("Vorlage"));
    // The footer started in row 48 and moved up by one when the template row was deleted.
    EXPECT_EQ(zelle(e, 47, 1).toString(), QStringLiteral("Fusszeile"));
    // This line stands 21 rows below the footer: 47 + 21 = 68. With two inserted rows it moves
    // along, 49 + 21 = 70.
    EXPECT_TRUE(zelle(e, 68, 1).toString().startsWith(QStringLiteral("Generiert mit PRG ")));
    const auto& s = m[QStringLiteral("Struktur")];
    EXPECT_DOUBLE_EQ(zelle(s, 4, 7).toDouble(), 2016.0);
    EXPECT_DOUBLE_EQ(zelle(s, 10, 13).toDouble(), 123.0);
    EXPECT_EQ(zelle(s, 10, 4).toString(), QStringLiteral("100"));
    const auto& k = m[QStringLiteral("Kennzahlen")];
    EXPECT_DOUBLE_EQ(zelle(k, 4, 7).toDouble(), 2016.0);
    EXPECT_DOUBLE_EQ(zelle(k, 9, 13).toDouble(), 123.0);
    const auto& d = m[QStringLiteral("Erklaerung")];
    EXPECT_DOUBLE_EQ(zelle(d, 8, 6).toDouble(), 2016.0);
    EXPECT_DOUBLE_EQ(zelle(d, 19, 4).toDouble(), 123.0);
}

TEST_F(EcgExcelTest, VierundvierzigsteZeileWirdEingefuegt)
{
    vorlage(QStringLiteral("Stand: 12/2016"));
    // Two more than the 43 lines that fit, so inserting is tested once right at the limit and once
    // after it.
    stoerungen(45);
    EXPECT_EQ(QString(exportiere()), QString());
    auto m = ergebnis();
    const auto& e = m[QStringLiteral("Erhebung")];
    // Lines 1 to 43 fill the rows up to the end row 47, the 44th and 45th
    // are inserted before the footer (the template row then is deleted).
    EXPECT_EQ(zelle(e, 46, 1).toString(), QStringLiteral("01.02.2016 10:42:00"));
    EXPECT_EQ(zelle(e, 47, 1).toString(), QStringLiteral("01.02.2016 10:43:00"));
    // Without inserted rows the 45th line would land on the footer. Two insertions and one
    // deletion move the footer from 48 to 49.
    EXPECT_EQ(zelle(e, 48, 1).toString(), QStringLiteral("01.02.2016 10:44:00"));
    EXPECT_EQ(zelle(e, 49, 1).toString(), QStringLiteral("Fusszeile"));
    EXPECT_TRUE(zelle(e, 70, 1).toString().startsWith(QStringLiteral("Generiert mit ")));
}

TEST_F(EcgExcelTest, VorlagenversionAusDerStandzelle)
{
    const struct {
        const char* zelle;
        // Value of the VERSION_STRING setting. When the version cell carries the same text, the
        // newer layout is chosen even though the cell says 12/2013.
        const char* versionstext;
        // Expected layout: true when the explanation sheet is filled at row 8, column 6, false
        // when it is filled at row 4, column 7.
        bool ab_2014;
    } faelle[] = {
        {"Stand 12/2013", "", false},
        {"STAND 12/2010", "", false},
        {"Stand 12/2013 Variante A", "Variante A", true},
        {"12/2013 ohne Kennwort", "", true},  // no "Stand": 2017.12
        {"", "", true},
    };
    for (const auto& f : faelle) {
        // The target of the previous round is removed, so that the cells read below can only come
        // from this export.
        QFile::remove(fziel);
        vorlage(QString::fromLatin1(f.zelle));
        fini->setValue(QLatin1String(vuv_layout::VERSION_STRING), QString::fromLatin1(f.versionstext));
        EXPECT_EQ(QString(exportiere()), QString()) << f.zelle;
        auto m = ergebnis();
        const auto& d = m[QStringLiteral("Erklaerung")];
        // Both positions are checked, since exactly one of them may be filled. No faults are
        // created here: the year is written even for an empty survey.
        EXPECT_EQ(zelle(d, 8, 6).isValid(), f.ab_2014) << f.zelle;
        EXPECT_EQ(zelle(d, 4, 7).isValid(), !f.ab_2014) << f.zelle;
    }
}

TEST_F(EcgExcelTest, Version2003MitFestenZeilen)
{
    // The template row is 7 here while the settings still say 4. The marker found in row 7 below
    // shows that this version does not use the configured row.
    vorlage(QStringLiteral("Stand 10/03"), 7);
    stoerungen(1);
    EXPECT_EQ(QString(exportiere()), QString());
    auto m = ergebnis();
    const auto& e = m[QStringLiteral("Erhebung")];
    EXPECT_EQ(zelle(e, 1, 8).toString(), QStringLiteral("2016"));
    // This layout writes the begin without seconds, and the station count goes to column 9 instead
    // of 10.
    EXPECT_EQ(zelle(e, 7, 1).toString(), QStringLiteral("01.02.2016 10:00"));
    EXPECT_EQ(zelle(e, 7, 20).toString(), QStringLiteral("Vorlage"));
    EXPECT_DOUBLE_EQ(zelle(e, 7, 3).toDouble(), 60.0);
    EXPECT_DOUBLE_EQ(zelle(e, 7, 9).toDouble(), 2.0);
    const auto& s = m[QStringLiteral("Struktur")];
    EXPECT_EQ(zelle(s, 13, 5).toString(), QStringLiteral("100"));
    EXPECT_TRUE(zelle(s, 16, 8).isValid());
    EXPECT_FALSE(zelle(s, 13, 8).isValid());
}

TEST_F(EcgExcelTest, FehlendeVorlageMeldetUndSchreibtNichts)
{
    // The path is complete but the file does not exist, so no search in other folders can help.
    const QString text = exportiere(true, fverz.qpfad(QStringLiteral("fehlt.xlsx")));
    EXPECT_TRUE(text.contains(QStringLiteral("nicht gefunden"))) << text.toStdString();
    // A bare name is looked up in the installation folders.
    EXPECT_TRUE(QString(exportiere(true, QStringLiteral("vuv_vorlage_fehlt.xlsx"))).contains(QStringLiteral("nicht gefunden")));
    EXPECT_EQ(dateien(), (QStringList{"orvesta.ini"}));
}

TEST_F(EcgExcelTest, MisslungeMappeLaesstZielUnveraendert)
{
    vorlage(QStringLiteral("Stand: 12/2016"));
    orvesta::test::schreibe_datei(fziel.toStdString(), "alt");
    // The survey sheet cannot be found under this name, which makes the whole export fail.
    fini->setValue(QLatin1String(vuv_layout::ERHEBUNGSBLATT), QStringLiteral("Gibt es nicht"));
    const QString text = exportiere();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Konnte VUV-Exceldatei nicht erzeugen."))) << text.toStdString();
    // The old content has to survive, so the target may only be replaced once the new workbook is
    // complete.
    EXPECT_EQ(orvesta::test::lese_datei(fziel.toStdString()), "alt");
    EXPECT_EQ(dateien(), (QStringList{"orvesta.ini", "vorlage.xlsx", "vuv.xlsx"}));

    // Now the settings are valid again and only the target folder is missing, which must lead to
    // the same kind of message.
    fziel = fverz.qpfad(QStringLiteral("fehlt/vuv.xlsx"));
    fini->setValue(QLatin1String(vuv_layout::ERHEBUNGSBLATT), QStringLiteral("Erhebung"));
    EXPECT_TRUE(QString(exportiere()).startsWith(QStringLiteral("Konnte VUV-Exceldatei nicht erzeugen.")));
}

TEST_F(EcgExcelTest, FehlendesBlattWirdGemeldetMappeEntsteht)
{
    vorlage(QStringLiteral("Stand: 12/2016"));
    fini->setValue(QLatin1String(vuv_layout::ERKLAERUNGBLATT), QStringLiteral("Erkl"));
    // A missing explanation sheet is reported but does not stop the export, unlike a missing
    // survey sheet. A returned message therefore does not mean that no file was written.
    EXPECT_EQ(QString(exportiere()), QStringLiteral("Konnte VUV-Blatt Erkl nicht finden."));
    EXPECT_TRUE(QFile::exists(fziel));
}

}  // namespace
