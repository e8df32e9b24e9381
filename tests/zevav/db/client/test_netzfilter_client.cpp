// The network filter of the desktop program: the network and year lists
// from the server with their messages, and what the dialog tells the server
// about the filter.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/netzfilter.h"
#include "zevav/db/netzfilter_dialog.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/registrierung_strom.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstringsteuer.h"

#include "o2_ux_zevav.pb.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

// The critical messages (title, text) instead of boxes.
class CKritischeMeldungen : public CShellDienste {
public:
    // The object registers itself and its destructor sets the hook back to null. Two of them at
    // once would therefore disturb each other: the first to go also disconnects the second.
    CKritischeMeldungen() { setze_shell_dienste(this); }
    ~CKritischeMeldungen() override { setze_shell_dienste(nullptr); }
    // Answers OK at once, so no modal box waits for a click. The texts are kept as QString, which
    // lets the tests compare whole lists with literals.
    int melde_kritisch(QWidget*, const CQString& titel, const CQString& text, int, int) override
    {
        meldungen.emplace_back(titel, text);
        return KNOPF_OK;
    }
    // Does nothing; the flag behind the pointer is left as the caller set it.
    void setze_wartecursor(bool, bool*) override {}
    std::vector<std::pair<QString, QString>> meldungen;
};

using Meldungen = std::vector<std::pair<QString, QString>>;

// The filter state and its two settings are global, so they are saved before a test and written
// back after it. The message collector is a member and thus in place before SetUp runs and until
// after TearDown.
class NetzfilterClient : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        // The settings are registered before their values are read in the next lines.
        registriere_strom_einstellungen();
        fvorher_aktiv = ist_netzfilter_aktiv(false);
        fvorher_typ = gib_sv_privat_netzfilter_netzfilter_typ().gib_wert();
        fvorher_netze = gib_sv_privat_netzfilter_netze().gib_qwert();
    }
    void TearDown() override
    {
        setze_netzfilter_aktiv(fvorher_aktiv);
        gib_sv_privat_netzfilter_netzfilter_typ().setze_wert(fvorher_typ);
        gib_sv_privat_netzfilter_netze().setze_qwert(fvorher_netze);
        ClientTest::TearDown();
    }
    CKritischeMeldungen fmeldungen;

private:
    bool fvorher_aktiv = false;
    int fvorher_typ = 0;
    CQString fvorher_netze;
};

TEST_F(NetzfilterClient, NetzlisteVomServer)
{
    o2_zevav::MGibNetzListeAntwort antwort;
    antwort.mutable_netzids()->add_il(4);
    antwort.mutable_netzids()->add_il(5);
    antwort.mutable_netzliste()->add_sl("zeile 1");
    antwort.mutable_netzliste()->add_sl("zeile 2");
    dienste().antworte("gib_netz_liste", antwort);
    // ids works in both directions: {9} is sent as the present selection and is replaced by the
    // server's {4, 5}.
    std::set<int> ids{9};
    EXPECT_EQ(lese_netzliste(false, CQString("2024"), ids),
              (std::set<CQString>{CQString("zeile 1"), CQString("zeile 2")}));
    EXPECT_EQ(ids, (std::set<int>{4, 5}));
    const auto a = dienste().letzte_anfrage<o2_zevav::MGibNetzListeAnfrage>("gib_netz_liste");
    EXPECT_FALSE(a.alle());
    EXPECT_EQ(a.jahr(), "2024");
    ASSERT_EQ(a.netzids_size(), 1);
    EXPECT_EQ(a.netzids(0), 9);
    // An answer without errmsg must not open a box.
    EXPECT_TRUE(fmeldungen.meldungen.empty());

    // The server's text is shown; its rows still count.
    antwort.set_errmsg("Jahr 2024 gesperrt");
    dienste().antworte("gib_netz_liste", antwort);
    // An error text does not discard the answer: both rows are returned although a message was
    // shown.
    EXPECT_EQ(lese_netzliste(true, CQString(), ids).size(), 2u);
    // The prefix marks the text as the server's, in contrast to the title "gRPC Failure" used
    // below when no answer came.
    EXPECT_EQ(fmeldungen.meldungen,
              (Meldungen{{QStringLiteral("Fehler"), QStringLiteral("Antwort vom Server: Jahr 2024 gesperrt")}}));

    // The collector only appends, so the comparison after the next call would otherwise see two
    // messages.
    fmeldungen.meldungen.clear();
    dienste().scheitere("gib_netz_liste");
    // Set again because the call before has overwritten it; after the failure {9} must still be
    // there, so a lost connection does not lose the selection.
    ids = {9};
    EXPECT_TRUE(lese_netzliste(true, CQString(), ids).empty());
    EXPECT_EQ(ids, std::set<int>{9});
    EXPECT_EQ(fmeldungen.meldungen,
              (Meldungen{{QStringLiteral("gRPC Failure"), QString::fromUtf8(KEINE_ANTWORT_VOM_SERVER)}}));
}

TEST_F(NetzfilterClient, JahrlisteVomServer)
{
    o2_zevav::MGibJahrListeAntwort antwort;
    // The years travel as texts in a field called netzliste.
    antwort.mutable_netzliste()->add_sl("2023");
    antwort.mutable_netzliste()->add_sl("2024");
    dienste().antworte("gib_jahr_liste", antwort);
    EXPECT_EQ(lese_jahrliste(), (std::set<CQString>{CQString("2023"), CQString("2024")}));
    EXPECT_TRUE(fmeldungen.meldungen.empty());

    antwort.set_errmsg("Fehler beim Lesen der Netze");
    dienste().antworte("gib_jahr_liste", antwort);
    // As with the networks, the years received count even when an error text comes with them.
    EXPECT_EQ(lese_jahrliste().size(), 2u);
    EXPECT_EQ(fmeldungen.meldungen,
              (Meldungen{{QStringLiteral("Fehler"), QStringLiteral("Antwort vom Server: Fehler beim Lesen der Netze")}}));
}

// Off while the dialog is open, then the state that Filtern leaves.
TEST_F(NetzfilterClient, DialogMeldetDemServerDenFilter)
{
    setze_netzfilter_aktiv(true);
    gib_sv_privat_netzfilter_netzfilter_typ().setze_wert(NETZFILTER_NETZE);
    gib_sv_privat_netzfilter_netze().setze_qwert(CQString("3;"));
    // The QPointer becomes null once the dialog is destroyed, which makes its deletion visible to
    // the test.
    QPointer<CNetzfilter> dialog = new CNetzfilter(nullptr, CQString());
    // Collects the values of the recorded calls in order, so the comparisons cover the whole
    // sequence and a surplus call would show.
    auto gesendet = [this] {
        std::vector<bool> werte;
        // Requests are recorded as the general message type; the method name guarantees that the
        // cast fits.
        for (const auto& aufruf : dienste().gib_aufrufe("netzfilter_aktiv"))
            werte.push_back(static_cast<const o2_zevav::MNetzFilterAnfrage&>(*aufruf.anfrage).aktiv());
        return werte;
    };
    // Creating the dialog has already sent "off", although the filter was switched on before.
    EXPECT_EQ(gesendet(), std::vector<bool>{false});
    // The settings are left as they were.
    EXPECT_TRUE(ist_netzfilter_aktiv(false));
    dialog->buttonFilter->click();
    EXPECT_EQ(gesendet(), (std::vector<bool>{false, true}));
    // The closed dialog is deleted by a posted event. No event loop runs here, so the event has to
    // be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    // Normally this deletes a null pointer and does nothing; if the check above failed, it frees
    // the dialog.
    delete dialog.data();
}

}  // namespace
