// The sector's current connection and a worker thread's own copy of it.
#include "sektor/csektorverbindung.h"

#include "foundation/db/ccdatabase.h"

#include <QDir>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A static list lets the observer below work without captures.
std::vector<CCDataBase*>& gemeldet()
{
    static std::vector<CCDataBase*> liste;
    return liste;
}

TEST(SektorVerbindung, ArbeitsthreadBekommtEigeneKopieUndGibtZurueck)
{
    // A random part in the connection name and the file name keeps runs from meeting each other's
    // database.
    const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
    auto* haupt = new CCDataBase(CQString("QSQLITE"), CQString("Sektor"), CQString("sektor_" + kennung), true);
    haupt->setze_datenbankname(CQString(QDir::current().absoluteFilePath("sektor_" + kennung + ".sqlite")));
    QString fehler;
    ASSERT_TRUE(haupt->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();

    CSektorVerbindung verbindung;
    gemeldet().clear();
    verbindung.setze_beobachter([](CCDataBase* v) { gemeldet().push_back(v); });
    verbindung.setze(haupt);
    EXPECT_TRUE(verbindung.ist_verbunden());

    CCDataBase* im_thread = nullptr;
    bool eigene = false;
    bool offen = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        // The guard lives until the end of the lambda, so the worker's copy is already handed back
        // when wait returns.
        CSektorThreadVerbindung eigene_verbindung(verbindung);
        eigene = eigene_verbindung.ist_eigene();
        im_thread = verbindung.gib();
        offen = verbindung.ist_verbunden();
    }));
    thread->start();
    ASSERT_TRUE(thread->wait(20000));
    EXPECT_TRUE(eigene);
    EXPECT_NE(im_thread, haupt);
    EXPECT_TRUE(offen);
    EXPECT_EQ(verbindung.gib(), haupt);
    // The observer was told of the main connection, then of the worker's copy, then of the main
    // connection again. The list needs no lock, as this thread only waits while the worker
    // reports.
    ASSERT_EQ(gemeldet().size(), 3u);
    // Compares the address only; the copy must not be used after the thread has ended.
    EXPECT_EQ(gemeldet()[1], im_thread);
    EXPECT_EQ(gemeldet()[2], haupt);

    // On the connection's own thread nothing changes.
    {
        CSektorThreadVerbindung hier(verbindung);
        EXPECT_FALSE(hier.ist_eigene());
        EXPECT_EQ(verbindung.gib(), haupt);
    }
    // Taken out before the deletion below, so that no pointer to a deleted connection remains.
    verbindung.setze(nullptr);
    EXPECT_FALSE(verbindung.ist_verbunden());
    loesche_verbindung(haupt);
}

}  // namespace
