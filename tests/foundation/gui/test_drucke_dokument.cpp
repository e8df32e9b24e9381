/*
 * Prints small text documents with drucke_dokument into a PDF file and reads the pages back with
 * Poppler. A replacement page setup, registered globally for each test, supplies the printer and
 * counts the calls. Numbered page contents show which pages came out and in which order. Message
 * boxes block the printing call, so a timer answers them from inside.
 */
#include "foundation/gui/drucke_dokument.h"
#include "foundation/steuer/cqstring.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <poppler-qt5.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CTestEinrichtung : public CDruckSeiteneinrichtung {
public:
    // Without fdrucker the caller gets null and the reason in meldung; otherwise meldung stays
    // untouched.
    QPrinter* gib_drucker(CQString& meldung) override
    {
        ++fanfragen;
        if (!fdrucker) meldung = CQString("Es sind keine Test-Drucker zugeordnet.");
        return fdrucker.get();
    }
    bool fuehre_dialog_aus() override
    {
        ++fdialoge;
        return false;
    }
    bool pruefe_pdf_ausgabe(QPrinter*, QWidget*) override { return true; }
    CQString beschreibe_drucker(QPrinter*) override { return CQString("Drucker: 'PDF'"); }
    bool ist_pdf_drucker(QPrinter*) override { return true; }

    std::unique_ptr<QPrinter> fdrucker;
    int fanfragen = 0;
    int fdialoge = 0;
};

// Closes message boxes with the given button text and keeps their texts.
class CBoxAntwort : public QObject {
public:
    explicit CBoxAntwort(const QString& knopf) : fknopf(knopf)
    {
        // A modal message box runs its own event loop, in which this timer still fires. That way a
        // box can be answered while the test itself is held inside drucke_dokument.
        connect(&ftakt, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            ftexte << box->text();
            // An empty fknopf accepts whichever button comes first.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == fknopf || fknopf.isEmpty()) {
                    b->click();
                    return;
                }
        });
        ftakt.start(20);
    }
    QStringList ftexte;

private:
    QString fknopf;
    QTimer ftakt;
};

class DruckeDokument : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        feinrichtung = std::make_shared<CTestEinrichtung>();
        feinrichtung->fdrucker.reset(new QPrinter(QPrinter::HighResolution));
        QPrinter* d = feinrichtung->fdrucker.get();
        d->setOutputFormat(QPrinter::PdfFormat);
        d->setOutputFileName(fverz.qpfad("aus.pdf"));
        d->setPageMargins(QMarginsF(20, 20, 10, 15), QPageLayout::Millimeter);
        setze_druck_seiteneinrichtung(feinrichtung);
        feltern.setWindowTitle("Protokoll Import");
    }
    void TearDown() override { setze_druck_seiteneinrichtung(nullptr); }

    // n pages "Inhalt 1" .. "Inhalt n"
    static void fuelle_seiten(QTextDocument& dok, int n)
    {
        QString html;
        // The last paragraph gets no page break, since that could add an empty page at the end.
        // For n = 3, two breaks give three pages.
        for (int i = 1; i <= n; ++i)
            html += QString(i < n ? "<p style=\"page-break-after:always\">Inhalt %1</p>"
                                  : "<p>Inhalt %1</p>")
                        .arg(i);
        dok.setHtml(html);
    }

    // Text of each page of the output.
    QStringList seiten() const
    {
        std::unique_ptr<Poppler::Document> pdf(Poppler::Document::load(fverz.qpfad("aus.pdf")));
        QStringList texte;
        // A missing file gives an empty list, so a run that printed nothing shows as zero pages.
        if (!pdf) return texte;
        for (int i = 0; i < pdf->numPages(); ++i) {
            // The caller owns the page and must free it before the document it came from.
            std::unique_ptr<Poppler::Page> seite(pdf->page(i));
            texte << seite->text(QRectF()).simplified();
        }
        return texte;
    }

    // "Inhalt k" numbers of the pages.
    QList<int> inhalte() const
    {
        QList<int> nummern;
        for (const QString& text : seiten()) {
            const int pos = text.indexOf("Inhalt ");
            // 7 is the length of the marker with its blank. From "Inhalt 3 Protokoll Import 3" the
            // rest is "3 Protokoll Import 3", and its first word gives 3. A page without the
            // marker counts as -1.
            nummern << (pos < 0 ? -1 : text.mid(pos + 7).section(' ', 0, 0).toInt());
        }
        return nummern;
    }

    std::shared_ptr<CTestEinrichtung> feinrichtung;
    QWidget feltern;
};

TEST_F(DruckeDokument, FusszeileMitTitelUndSeitenzahl)
{
    QTextDocument dok;
    fuelle_seiten(dok, 3);
    // With an empty title the footer uses the window title of the parent.
    drucke_dokument(&dok, &feltern, CQString(), 1);
    const QStringList texte = seiten();
    ASSERT_EQ(texte.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(texte[i].contains(QString("Inhalt %1").arg(i + 1))) << texte[i].toStdString();
        EXPECT_TRUE(texte[i].contains("Protokoll Import")) << texte[i].toStdString();
        EXPECT_TRUE(texte[i].endsWith(QString::number(i + 1))) << texte[i].toStdString();
    }
    // Keeps the second check from reading the first output.
    QFile::remove(fverz.qpfad("aus.pdf"));
    drucke_dokument(&dok, &feltern, CQString("Eigener Titel"), 1);
    const QStringList mit_titel = seiten();
    ASSERT_EQ(mit_titel.size(), 3);
    EXPECT_TRUE(mit_titel[0].contains("Eigener Titel"));
    EXPECT_FALSE(mit_titel[0].contains("Protokoll Import"));
}

TEST_F(DruckeDokument, SeitenbereichRueckwaerts)
{
    QTextDocument dok;
    fuelle_seiten(dok, 5);
    feinrichtung->fdrucker->setFromTo(2, 3);
    feinrichtung->fdrucker->setPageOrder(QPrinter::LastPageFirst);
    drucke_dokument(&dok, &feltern, CQString(), 1);
    // The range keeps pages 2 and 3, and the page order puts the last one first.
    EXPECT_EQ(inhalte(), QList<int>({3, 2}));
}

TEST_F(DruckeDokument, KopienMitUndOhneSortierung)
{
    // The expected lists hold only where the printer does not multiply the copies itself.
    if (feinrichtung->fdrucker->supportsMultipleCopies()) GTEST_SKIP();
    struct Fall {
        bool sortiert;
        QList<int> erwartet;
    } faelle[] = {{true, {1, 1, 1, 2, 2, 2}}, {false, {1, 2, 1, 2, 1, 2}}};
    for (const Fall& f : faelle) {
        QTextDocument dok;
        fuelle_seiten(dok, 2);
        feinrichtung->fdrucker->setCopyCount(3);
        feinrichtung->fdrucker->setCollateCopies(f.sortiert);
        QFile::remove(fverz.qpfad("aus.pdf"));
        drucke_dokument(&dok, &feltern, CQString(), 1);
        // Two pages in three copies make six pages either way; the setting changes only their
        // order.
        EXPECT_EQ(inhalte(), f.erwartet) << f.sortiert;
    }
}

TEST_F(DruckeDokument, LangeAusgabeWirdBestaetigt)
{
    QStringList zeilen;
    for (int i = 0; i < 401; ++i) zeilen << QString("Zeile %1").arg(i);
    QTextDocument lang;
    lang.setPlainText(zeilen.join('\n'));
    {
        // The block ends this helper's timer before the second helper starts, so the two never
        // react to the same box.
        CBoxAntwort antwort("Nein");
        drucke_dokument(&lang, &feltern, CQString(), 1);
        ASSERT_EQ(antwort.ftexte.size(), 1);
        EXPECT_EQ(antwort.ftexte[0], "Die Ausgabe enthält 401 Zeilen !\nWirklich drucken ?");
        EXPECT_FALSE(QFile::exists(fverz.qpfad("aus.pdf")));
    }
    // 400 lines are still printed without a question, 401 are not.
    zeilen.removeLast();
    QTextDocument genau;
    genau.setPlainText(zeilen.join('\n'));
    // Should a box appear after all, it is answered and the test fails instead of hanging.
    CBoxAntwort antwort("Nein");
    drucke_dokument(&genau, &feltern, CQString(), 1);
    EXPECT_TRUE(antwort.ftexte.isEmpty());
    EXPECT_TRUE(QFile::exists(fverz.qpfad("aus.pdf")));
}

TEST_F(DruckeDokument, OhneDruckerWarnungUndEinrichtung)
{
    feinrichtung->fdrucker.reset();
    QTextDocument dok;
    fuelle_seiten(dok, 1);
    CBoxAntwort antwort("");
    drucke_dokument(&dok, &feltern, CQString(), 1);
    // The dialog returns false, so the printer is not asked for a second time.
    EXPECT_EQ(feinrichtung->fdialoge, 1);
    EXPECT_EQ(feinrichtung->fanfragen, 1);
    ASSERT_EQ(antwort.ftexte.size(), 1);
    EXPECT_EQ(antwort.ftexte[0], "Es sind keine Test-Drucker zugeordnet.");
}

}  // namespace
