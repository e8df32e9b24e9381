/*
 * Checks what the folder import offers for selection: which files are listed, with which columns
 * and error notes, and how many may be marked. The fixture points the import folder to a temporary
 * one and replaces the table dialog with a recorder, so a test writes files with datei(), calls
 * the module and reads the recorded arguments. Rights come from the session variables for
 * administrator and group together with a fake that maps areas to groups. All of these are global
 * and are restored by the destructor.
 */
#include "tests/zevav/app/modul_fixture.h"
#include "zevav/app/modul_leitsystem.h"
#include "zevav/app/zevav_anbindung.h"

#include "foundation/einstellungen/anmeldung.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>

using orvesta::test::ModulTest;

namespace {

// Answers the message boxes as the user would and keeps their texts.
class CBoxBeantworter {
public:
    // A modal message box blocks the calling test in its own event loop, where timers still fire.
    // The timer therefore looks for such a box every 20 ms and closes it; without it the test
    // would hang.
    CBoxBeantworter()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            // The cast gives null when no modal widget is open or it is not a message box, and the
            // tick then does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ftexte << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        ftimer.start(20);
    }
    QStringList ftexte;

private:
    QTimer ftimer;
};

class LeitsystemVerzeichnisTest : public ModulTest {
protected:
    // Saves each global value in the initialiser list, including a copy of the whole connection
    // struct, before the body changes them.
    LeitsystemVerzeichnisTest()
        : falt(gib_sv_orvesta_leitsystem().gib_qwert()), fbv(mit_benutzerverwaltung()),
          fadmin(CSessionVars::gib_instanz().gib_bool(QStringLiteral("CUserMan/b_admin"))),
          fgruppe(CSessionVars::gib_instanz().gib_int(QStringLiteral("CUserMan/meine_gruppenid"))),
          fns(einstellung_ist_ja("/Orvesta/NS Importanzeige")), fanbindung(gib_zevav_anbindung())
    {
        gib_sv_orvesta_leitsystem().setze_qwert(CQString(ftemp.path()));
        SZevavAnbindung& a = gib_zevav_anbindung();
        // Stores the arguments and returns false with no row marked, so the tests judge only the
        // offered table.
        a.waehle_tabellenzeilen = [this](QWidget*, const QStringList& spalten, const std::vector<QStringList>& zeilen,
                                         const CQString& knopf, const CQString& titel, int max_markiert,
                                         std::vector<int>&) {
            fspalten = spalten;
            fzeilen = zeilen;
            fknopf = knopf;
            ftitel = titel;
            fmax = max_markiert;
            ++faufrufe;
            return false;
        };
        // The session group set below is 5, so the user belongs to Nord (4, 5) and not to any
        // other area (9).
        a.gib_gruppen_fuer_gebiet = [](const CQString& gebiet) {
            return gebiet == QStringLiteral("Nord") ? std::vector<int>{4, 5} : std::vector<int>{9};
        };
        CSessionVars::gib_instanz().setze_int(QStringLiteral("CUserMan/meine_gruppenid"), 5);
        setze_mit_benutzerverwaltung(true);
    }
    ~LeitsystemVerzeichnisTest() override
    {
        gib_zevav_anbindung() = fanbindung;
        gib_sv_orvesta_leitsystem().setze_qwert(falt);
        setze_mit_benutzerverwaltung(fbv);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), fadmin);
        CSessionVars::gib_instanz().setze_int(QStringLiteral("CUserMan/meine_gruppenid"),
                                              static_cast<unsigned>(fgruppe));
        setze_einstellung_wert("/Orvesta/NS Importanzeige", fns);
    }

    // Only number and area vary; the fixed values return in the table columns. It returns void
    // because ASSERT_TRUE needs that.
    void datei(const QString& name, const QString& nummer, const QString& gebiet)
    {
        QFile f(ftemp.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<?xml version=\"1.0\"?><Stoerungsdaten><Stoerung><BRUNVEK_Nr>%1</BRUNVEK_Nr>"
                               "<VU_Beginn_TVA>01.02.2024 10:00</VU_Beginn_TVA><vadroeinsatz>%2</vadroeinsatz>"
                               "<Netzbetreibernummer_XN>4711</Netzbetreibernummer_XN><Netznummer_N>12</Netznummer_N>"
                               "<Spannungsgruppe_XU>3</Spannungsgruppe_XU><Berichtsjahr>2024</Berichtsjahr>"
                               "</Stoerung></Stoerungsdaten>")
                    .arg(nummer, gebiet)
                    .toUtf8());
    }
    void admin(bool an) { CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), an); }

    QTemporaryDir ftemp;
    QStringList fspalten;
    std::vector<QStringList> fzeilen;
    CQString fknopf;
    CQString ftitel;
    int fmax = 0;
    // Tells a dialog that was not opened from one opened with an empty table.
    int faufrufe = 0;

private:
    CQString falt;
    bool fbv;
    bool fadmin;
    int fgruppe;
    bool fns;
    SZevavAnbindung fanbindung;
};

}  // namespace

TEST_F(LeitsystemVerzeichnisTest, NurEigeneGebieteOhneAdministratorrecht)
{
    datei(QStringLiteral("a.xml"), QStringLiteral("B-1"), QStringLiteral("Nord"));
    datei(QStringLiteral("b.dat"), QString(), QStringLiteral("Sued"));
    // Belongs to the user's own area, so only its suffix can keep it out of the list.
    datei(QStringLiteral("c.txt"), QStringLiteral("B-3"), QStringLiteral("Nord"));
    CUX_Zevav& m = baue();

    admin(false);
    m.importiere_leitsystem_verzeichnis();
    ASSERT_EQ(faufrufe, 1);
    EXPECT_EQ(fspalten, (QStringList{"Datei", "BRUNVEK-Nr.", "Datum", "KC-Gebiet", "EVU-Nr.", "Netz-Nr.",
                                     "Spg.gruppe", "Berichtsjahr", "Fehler"}));
    EXPECT_EQ(fknopf, QStringLiteral("Importieren"));
    EXPECT_EQ(ftitel, QStringLiteral("Auswahl der zu importierenden Störungen"));
    // b.dat is missing for its foreign area, c.txt for its suffix.
    ASSERT_EQ(fzeilen.size(), 1u);
    EXPECT_EQ(fzeilen[0].at(0), ftemp.filePath(QStringLiteral("a.xml")));
    // Columns 1 to 6 follow the path in column 0. The 3 from the file appears as 30 kV with a
    // leading blank.
    EXPECT_EQ(fzeilen[0].mid(1, 6), (QStringList{"B-1", "01.02.2024 10:00", "Nord", "4711", "12", " 30 kV"}));
    EXPECT_EQ(fzeilen[0].at(7), QStringLiteral("2024"));
    EXPECT_EQ(fzeilen[0].at(8), QStringLiteral("Netz nicht vorhanden !"));

    // An administrator sees every file; foreign areas are marked.
    admin(true);
    m.importiere_leitsystem_verzeichnis();
    // Two rows and not three: administrator rights lift the area limit, but c.txt stays out.
    ASSERT_EQ(fzeilen.size(), 2u);
    EXPECT_EQ(fzeilen[1].at(0), ftemp.filePath(QStringLiteral("b.dat")));
    // The file has an empty number, and the table shows this text in its place.
    EXPECT_EQ(fzeilen[1].at(1), QStringLiteral("NLS08"));
    // The notes are joined into one string; the second one is added for the area outside the
    // user's groups.
    EXPECT_EQ(fzeilen[1].at(8), QString::fromUtf8("Netz nicht vorhanden !Schaltleitung für KC-Gebiet nicht definiert ! "));
}

TEST_F(LeitsystemVerzeichnisTest, HoechstzahlUndVerarbeitetVerzeichnis)
{
    CUX_Zevav& m = baue();
    // Makes sure that the folder checked below is created by the call.
    ASSERT_FALSE(QDir(ftemp.filePath(QStringLiteral("verarbeitet"))).exists());
    setze_einstellung_wert("/Orvesta/NS Importanzeige", false);
    m.importiere_leitsystem_verzeichnis();
    EXPECT_TRUE(QDir(ftemp.filePath(QStringLiteral("verarbeitet"))).exists());
    // fmax starts at 0, so 30 also shows that the dialog was opened although the folder holds no
    // files. With the setting switched on the limit falls to 10.
    EXPECT_EQ(fmax, 30);
    setze_einstellung_wert("/Orvesta/NS Importanzeige", true);
    m.importiere_leitsystem_verzeichnis();
    EXPECT_EQ(fmax, 10);
}

TEST_F(LeitsystemVerzeichnisTest, UnlesbaresVerzeichnisStartetNichts)
{
    CUX_Zevav& m = baue();
    const QString fehlt = ftemp.filePath(QStringLiteral("fehlt"));
    gib_sv_orvesta_leitsystem().setze_qwert(CQString(fehlt));
    // Has to exist before the call, which does not return until the box is closed.
    CBoxBeantworter boxen;
    m.importiere_leitsystem_verzeichnis();
    EXPECT_EQ(faufrufe, 0);
    EXPECT_EQ(boxen.ftexte, QStringList{QStringLiteral("Fehler beim Lesen des Verzeichnisse %1").arg(fehlt)});
    // value(0) gives an empty string if no box appeared, so this line fails without reading past
    // the list.
    EXPECT_EQ(ffenster->statusBar()->currentMessage(), boxen.ftexte.value(0));
    EXPECT_FALSE(QDir(ftemp.filePath(QStringLiteral("fehlt/verarbeitet"))).exists());
}
