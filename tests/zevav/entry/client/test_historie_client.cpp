// The history page in client mode: the pending changes go to the server in
// one request without date and user, the stored entries come from it; a
// failed reading leaves the rows of the last one.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/entry/historie_widget.h"

#include "zevav/model/cstoerung.h"

#include "foundation/shell/cqtableview.h"

#include "o2_ux_zevav.pb.h"

#include <QBrush>
#include <QDateTime>
#include <QStandardItemModel>

#include <memory>
#include <vector>

namespace {

// The server of the test: it keeps what it is sent, stamped with its user
// and time, and answers the reading with it.
class HistorieImClient : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        dienste().setze_handler("schreibeHistorie", [this](const google::protobuf::Message& anfrage,
                                                          google::protobuf::Message& antwort, const CTestMetadaten&) {
            o2_zevav::MSchreibeHistorieAnfrage a;
            a.CopyFrom(anfrage);
            o2_zevav::MSchreibeHistorieAntwort r;
            if (!fschreibfehler.empty()) {
                r.set_errmsg(fschreibfehler);
            } else {
                for (o2_zevav::MHistorieEintrag e : a.eintraege()) {
                    e.set_datum("05.03.2024 12:00:00");
                    e.set_user("bert");
                    fgespeichert[a.stid()].push_back(e);
                }
            }
            antwort.CopyFrom(r);
            return grpc::Status::OK;
        });
        dienste().setze_handler("leseHistorie", [this](const google::protobuf::Message& anfrage,
                                                      google::protobuf::Message& antwort, const CTestMetadaten&) {
            o2_zevav::MLeseHistorieAnfrage a;
            a.CopyFrom(anfrage);
            o2_zevav::MLeseHistorieAntwort r;
            if (!flesefehler.empty())
                r.set_errmsg(flesefehler);
            else
                for (const auto& e : fgespeichert[a.stid()]) *r.add_eintraege() = e;
            antwort.CopyFrom(r);
            return grpc::Status::OK;
        });
        fstoerung = std::make_unique<CStoerung>(0, 2);
        fstoerung->setze_iddatenbank(12);
        fstoerung->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(10, 0))));
        fkopie = std::make_unique<CStoerung>(*fstoerung);
    }

    // Rows as shown: user and whether pending (dark red).
    std::vector<std::pair<QString, bool>> zeige()
    {
        fseite.setze_vergleich(fstoerung.get(), fkopie.get());
        fseite.aktualisiere();
        std::vector<std::pair<QString, bool>> zeilen;
        const QAbstractItemModel* m = fseite.gib_ansicht()->model();
        for (int z = 0; z < m->rowCount(); ++z)
            zeilen.emplace_back(m->index(z, 1).data().toString(),
                                m->index(z, 0).data(Qt::ForegroundRole).value<QBrush>().color() == QColor(Qt::darkRed));
        return zeilen;
    }

    // Saved as the form does it: the entries written, then a fresh copy.
    void sichere()
    {
        CHistorie_widget::schreibe_historie(fstoerung.get(), fkopie.get());
        fkopie = std::make_unique<CStoerung>(*fstoerung);
        fstoerung->gib_historie_vorgemerkt().clear();
    }

    std::map<int, std::vector<o2_zevav::MHistorieEintrag>> fgespeichert;
    std::string fschreibfehler;
    std::string flesefehler;
    std::unique_ptr<CStoerung> fstoerung;
    std::unique_ptr<CStoerung> fkopie;
    CHistorie_widget fseite{nullptr, CQString()};
};

TEST_F(HistorieImClient, SchreibtUeberDenServerUndLiestZurueck)
{
    fstoerung->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(11, 30))));
    const auto vorher = zeige();
    ASSERT_EQ(vorher.size(), 1u);
    EXPECT_TRUE(vorher[0].second);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLeseHistorieAnfrage>("leseHistorie").stid(), 12);

    sichere();
    ASSERT_EQ(dienste().anzahl("schreibeHistorie"), 1);
    const auto a = dienste().letzte_anfrage<o2_zevav::MSchreibeHistorieAnfrage>("schreibeHistorie");
    EXPECT_EQ(a.stid(), 12);
    ASSERT_EQ(a.eintraege_size(), 1);
    EXPECT_EQ(a.eintraege(0).attr(), "Störungsbeginn TA");
    EXPECT_NE(a.eintraege(0).alt(), a.eintraege(0).neu());
    // Date and user are the server's to set.
    EXPECT_TRUE(a.eintraege(0).datum().empty());
    EXPECT_TRUE(a.eintraege(0).user().empty());

    const auto nachher = zeige();
    ASSERT_EQ(nachher.size(), 1u);
    EXPECT_FALSE(nachher[0].second);
    EXPECT_EQ(nachher[0].first, QStringLiteral("bert"));
    EXPECT_EQ(fseite.gib_ansicht()->model()->index(0, 0).data().toDateTime(),
              QDateTime(QDate(2024, 3, 5), QTime(12, 0)));

    // Nothing changed since: no request.
    sichere();
    EXPECT_EQ(dienste().anzahl("schreibeHistorie"), 1);
}

TEST_F(HistorieImClient, FehlerDesServersLassenDieLetzteLesung)
{
    fstoerung->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(11, 30))));
    sichere();
    ASSERT_EQ(zeige().size(), 1u);

    // A refused write stores nothing; the change is still shown as pending.
    fschreibfehler = "Keine Schreibberechtigung für Störung mit ID 12";
    fstoerung->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(12, 45))));
    CHistorie_widget::schreibe_historie(fstoerung.get(), fkopie.get());
    EXPECT_EQ(fgespeichert[12].size(), 1u);
    const auto abgelehnt = zeige();
    ASSERT_EQ(abgelehnt.size(), 2u);

    // Reading refused or the server gone: the rows of the last reading.
    fstoerung->setze_ta(fkopie->gib_ta());
    flesefehler = "Keine Leseberechtigung für Störung mit ID 12";
    auto z = zeige();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_FALSE(z[0].second);
    dienste().scheitere("leseHistorie");
    z = zeige();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].first, QStringLiteral("bert"));
}

}  // namespace
