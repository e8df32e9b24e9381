// The network filter command's choice of networks and years: the selection
// table the program opens and what it hands back to the filter.
#include "tests/zevav/app/client/befehle2_testhilfen.h"

#include "tests/support/formpruefung.h"

#include "evaluations/causwahltabelle.h"
#include "zevav/app/netzfilter_auswahl.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/netzfilter_dialog.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"

#include "o2_ux_zevav.pb.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <set>

using namespace orvesta::test;

namespace {

// Year, operator, voltage code, number, name, id.
const SNetzlistenZeile kNetze[] = {
    {CQString("2024"), CQString("0193"), CQString("5"), CQString("N1"), CQString("Nord"), CQString("3"), CQString()},
    {CQString("2024"), CQString("0193"), CQString("5"), CQString("N2"), CQString("Mitte"), CQString("5"), CQString()},
    {CQString("2023"), CQString("0200"), CQString(), CQString("N7"), CQString("West"), CQString("7"), CQString()},
    {CQString("2023"), CQString("0200"), CQString("5"), CQString("N9"), CQString("Ost"), CQString("9"), CQString()},
};

std::set<QString> elemente(const CQString& liste)
{
    std::set<QString> e;
    for (const CQString& s : gib_listenelemente(liste)) e.insert(s);
    return e;
}

// Rows of the view whose column holds one of the texts.
void markiere(QTableView* ansicht, int spalte, const QStringList& texte)
{
    QAbstractItemModel* m = ansicht->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (texte.contains(m->index(r, spalte).data().toString()))
            ansicht->selectionModel()->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Texts of the column of the marked view rows.
std::set<QString> markierte(QTableView* ansicht, int spalte)
{
    std::set<QString> t;
    QAbstractItemModel* m = ansicht->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (ansicht->selectionModel()->isRowSelected(r, QModelIndex())) t.insert(m->index(r, spalte).data().toString());
    return t;
}

class NetzfilterAuswahl : public Befehle2Test {
protected:
    NetzfilterAuswahl()
    {
        fvorher = gib_netzfilter_dialog_dienste();
        faktiv = ist_netzfilter_aktiv(false);
        ftyp = gib_sv_privat_netzfilter_netzfilter_typ().gib_wert();
        fnetze = gib_sv_privat_netzfilter_netze().gib_qwert();
        fjahre = gib_sv_privat_netzfilter_jahre().gib_qwert();
    }
    ~NetzfilterAuswahl() override
    {
        delete ffilter.data();
        setze_netzfilter_dialog_dienste(fvorher);
        setze_netzfilter_aktiv(faktiv);
        gib_sv_privat_netzfilter_netzfilter_typ().setze_wert(ftyp);
        gib_sv_privat_netzfilter_netze().setze_qwert(fnetze);
        gib_sv_privat_netzfilter_jahre().setze_qwert(fjahre);
    }
    void SetUp() override
    {
        Befehle2Test::SetUp();
        o2_zevav::MGibNetzListeAntwort netze;
        for (const SNetzlistenZeile& z : kNetze) {
            netze.mutable_netzliste()->add_sl(baue_netzlisten_zeile(z).toStdString());
            netze.mutable_netzids()->add_il(z.netzid.toInt());
        }
        dienste().antworte("gib_netz_liste", netze);
        o2_zevav::MGibJahrListeAntwort jahre;
        for (const char* j : {"2022", "2023", "2024"}) jahre.mutable_netzliste()->add_sl(j);
        dienste().antworte("gib_jahr_liste", jahre);
    }

    // The filter through the module's command, with the filter type chosen.
    CNetzfilter& oeffne(QRadioButton* CNetzfilter::*typ)
    {
        fmodul.SlotNetzFilter();
        const QList<CNetzfilter*> filter = fhaupt.findChildren<CNetzfilter*>();
        EXPECT_EQ(filter.size(), 1);
        ffilter = filter.last();
        (ffilter->*typ)->click();
        return *ffilter;
    }

    // Runs aktion on the selection table once it is up, then ends it
    // rejected if aktion left it open, so a failure never hangs the test.
    void bei_auswahl(std::function<void(CAuswahlTabelle&)> aktion, int versuch = 0)
    {
        QTimer::singleShot(versuch == 0 ? 0 : 20, &fkontext, [this, aktion, versuch] {
            CAuswahlTabelle* tabelle = nullptr;
            if (ffilter)
                for (CAuswahlTabelle* t : ffilter->findChildren<CAuswahlTabelle*>())
                    if (t->isVisible()) tabelle = t;
            if (!tabelle) {
                if (versuch < 100) bei_auswahl(aktion, versuch + 1);
                else ADD_FAILURE() << "keine Auswahltabelle";
                return;
            }
            ++fgeoeffnet;
            EXPECT_TRUE(tabelle->isModal());
            EXPECT_EQ(QApplication::activeModalWidget(), tabelle);
            aktion(*tabelle);
            if (tabelle->isVisible()) tabelle->reject();
        });
    }

    QPointer<CNetzfilter> ffilter;
    QObject fkontext;
    int fgeoeffnet = 0;

private:
    SNetzfilterDialogDienste fvorher;
    bool faktiv = false;
    int ftyp = 0;
    CQString fnetze;
    CQString fjahre;
};

TEST_F(NetzfilterAuswahl, ZweiNetzeMarkierenUndUebernehmen)
{
    gib_sv_privat_netzfilter_netze().setze_qwert(CQString("3;"));
    CNetzfilter& filter = oeffne(&CNetzfilter::radioFilter2);
    bei_auswahl([](CAuswahlTabelle& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Netzauswahl"));
        EXPECT_FALSE(t.ist_einfachauswahl());
        EXPECT_TRUE(t.OkButton->isVisible());
        EXPECT_TRUE(t.AbbruchButton->isVisible());
        EXPECT_EQ(t.tableView->toolTip(),
                  QStringLiteral("Markieren der Netze durch Anklicken bzw. linke Maustaste und ziehen"));
        QAbstractItemModel* m = t.tableView->model();
        QStringList koepfe;
        for (int c = 0; c < m->columnCount(); ++c) koepfe << m->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(koepfe, (QStringList{"Jahr", "EVU-Nummer", "Nennspg.", "Nummer", "Name", "Netz ID"}));
        ASSERT_EQ(m->rowCount(), 4);
        std::set<QStringList> zeilen;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList z;
            for (int c = 0; c < m->columnCount(); ++c) z << m->index(r, c).data().toString();
            // The voltage text ends in kV, also without a voltage code.
            EXPECT_TRUE(z[2].endsWith(QStringLiteral(" kV"))) << z[2].toStdString();
            z.removeAt(2);
            zeilen.insert(z);
        }
        EXPECT_EQ(zeilen, (std::set<QStringList>{{"2024", "0193", "N1", "Nord", "3"},
                                                 {"2024", "0193", "N2", "Mitte", "5"},
                                                 {"2023", "0200", "N7", "West", "7"},
                                                 {"2023", "0200", "N9", "Ost", "9"}}));
        // The network already in the filter is marked.
        EXPECT_EQ(markierte(t.tableView, 5), std::set<QString>{"3"});
        pruefe_texte_passen(&t);
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(t.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/netzfilter_netzauswahl.png")));
        t.tableView->clearSelection();
        markiere(t.tableView, 5, {"5", "9"});
        t.OkButton->click();
    });
    filter.fNetzauswahlButton->click();
    EXPECT_EQ(fgeoeffnet, 1);
    // Unmarking does not remove; the marked ones are added.
    EXPECT_EQ(elemente(gib_sv_privat_netzfilter_netze().gib_qwert()), (std::set<QString>{"3", "5", "9"}));
    std::set<QString> gezeigt;
    for (int r = 0; r < filter.gib_modell()->rowCount(); ++r)
        gezeigt.insert(filter.gib_modell()->index(r, 5).data().toString());
    EXPECT_EQ(gezeigt, (std::set<QString>{"3", "5", "7", "9"}));  // the server's answer, whole
}

TEST_F(NetzfilterAuswahl, AbbruchAendertNichts)
{
    const struct {
        QRadioButton* CNetzfilter::*typ;
        int spalte;
        QStringList markieren;
    } faelle[] = {{&CNetzfilter::radioFilter2, 5, {"5", "7"}}, {&CNetzfilter::radioFilter3, 0, {"2022", "2024"}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalte);
        gib_sv_privat_netzfilter_netze().setze_qwert(CQString("3;"));
        gib_sv_privat_netzfilter_jahre().setze_qwert(CQString("2023;"));
        CNetzfilter& filter = oeffne(f.typ);
        const int zeilen = filter.gib_modell()->rowCount();
        fgeoeffnet = 0;
        bei_auswahl([&f](CAuswahlTabelle& t) {
            markiere(t.tableView, f.spalte, f.markieren);
            t.AbbruchButton->click();
        });
        filter.fNetzauswahlButton->click();
        EXPECT_EQ(fgeoeffnet, 1);
        EXPECT_EQ(gib_sv_privat_netzfilter_netze().gib_qwert(), CQString("3;"));
        EXPECT_EQ(gib_sv_privat_netzfilter_jahre().gib_qwert(), CQString("2023;"));
        EXPECT_EQ(filter.gib_modell()->rowCount(), zeilen);
        delete ffilter.data();
    }
}

TEST_F(NetzfilterAuswahl, ZweiJahreMarkierenUndUebernehmen)
{
    gib_sv_privat_netzfilter_jahre().setze_qwert(CQString("2023;"));
    CNetzfilter& filter = oeffne(&CNetzfilter::radioFilter3);
    EXPECT_EQ(filter.fNetzauswahlButton->text(), QStringLiteral("Auswahl Jahr"));
    bei_auswahl([](CAuswahlTabelle& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Auswahl Jahr"));
        EXPECT_EQ(t.gib_spaltenzahl(), 1);
        EXPECT_EQ(t.tableView->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Jahr"));
        EXPECT_EQ(t.tableView->toolTip(),
                  QStringLiteral("Markieren der Jahre durch Anklicken bzw. linke Maustaste und ziehen"));
        EXPECT_EQ(t.tableView->model()->rowCount(), 3);
        EXPECT_EQ(markierte(t.tableView, 0), std::set<QString>{"2023"});
        markiere(t.tableView, 0, {"2022", "2024"});
        t.OkButton->click();
    });
    filter.fNetzauswahlButton->click();
    EXPECT_EQ(fgeoeffnet, 1);
    EXPECT_EQ(elemente(gib_sv_privat_netzfilter_jahre().gib_qwert()), (std::set<QString>{"2022", "2023", "2024"}));
    std::set<QString> gezeigt;
    for (int r = 0; r < filter.gib_modell()->rowCount(); ++r)
        gezeigt.insert(filter.gib_modell()->index(r, 0).data().toString());
    EXPECT_EQ(gezeigt, (std::set<QString>{"2022", "2023", "2024"}));
}

// A registered selection is kept; the adapter's table goes with its parent.
TEST_F(NetzfilterAuswahl, EigeneAuswahlBleibtUndTabelleGehtMitDemElternteil)
{
    int gerufen = 0;
    SNetzfilterDialogDienste d = gib_netzfilter_dialog_dienste();
    d.auswahl = [&gerufen](int, QWidget*) -> std::unique_ptr<CNetzfilterAuswahl> {
        ++gerufen;
        return nullptr;
    };
    setze_netzfilter_dialog_dienste(d);
    oeffne(&CNetzfilter::radioFilter2).fNetzauswahlButton->click();
    EXPECT_EQ(gerufen, 1);

    auto* eltern = new QWidget;
    CNetzfilterAuswahlTabelle auswahl(2, eltern);
    ASSERT_NE(auswahl.gib_tabelle(), nullptr);
    EXPECT_EQ(auswahl.gib_tabelle()->parentWidget(), eltern);
    delete eltern;
    EXPECT_EQ(auswahl.gib_tabelle(), nullptr);
    EXPECT_EQ(auswahl.fuege_zeile_an({"a", "b"}, true), -1);
    EXPECT_FALSE(auswahl.fuehre_aus());
    EXPECT_TRUE(auswahl.gib_schluessel().isEmpty());
}

}  // namespace
