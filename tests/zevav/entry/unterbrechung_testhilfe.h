// Stand-in rows of the supply-interruption page for the tests: a row widget
// with the two signals the list mode connects, an adapter that records what
// the list mode asks of it, and a customers edit that writes into the stage
// while the row is editable.
#pragma once

#include "zevav/entry/unterbrechung_item.h"

#include "zevav/model/cversorgungsstufen.h"

#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QWidget>

#include <vector>

namespace unterbrechung_test {

// Replaces the real interruption rows with small widgets whose state a test can read. While a
// CTestZeilen object lives, the registered factory builds a CTestZeile, records it and hands back
// its CTestItem. Calls from the list mode go through that item to the row, and typed text goes
// from the row into the stage, followed by a signal. Item and row point at each other, so the
// item's methods are defined only after the row class is complete.
class CTestZeile;

class CTestItem : public CUnterbrechungItem {
public:
    CTestItem(CTestZeile* zeile, CVersorgungsstufen* stufe) : CUnterbrechungItem(stufe), fzeile(zeile) {}
    QWidget* gib_widget() override;
    void setze_nummer(int nummer) override;
    void setze_editierbar(bool editierbar) override;
    void lese_werte_neu() override;

    CTestZeile* fzeile;
};

class CTestZeile : public QWidget {
    Q_OBJECT
public:
    CTestZeile(QWidget* eltern, const QString& name) : QWidget(eltern)
    {
        setObjectName(name);
        auto* box = new QHBoxLayout(this);
        fnummer = new QLabel(this);
        fnummer->setObjectName(QStringLiteral("nrLabel"));
        fkunden = new QLineEdit(this);
        fkunden->setObjectName(QStringLiteral("kundenEdit"));
        box->addWidget(fnummer);
        box->addWidget(fkunden);
        box->addStretch();
        // textEdited fires for typing but not for setText, so lies() can refill the field without
        // writing back into the stage.
        connect(fkunden, &QLineEdit::textEdited, this, &CTestZeile::kunden_geaendert);
    }
    // The stage must be stored before lies() runs, because lies() dereferences it. The three flags
    // are only recorded for the tests.
    CUnterbrechungItem* setze_unterbrechung(CVersorgungsstufen* stufe, bool lb, bool kg, bool neu)
    {
        fstufe = stufe;
        fleistungsbezogen = lb;
        fkundengenau = kg;
        fneu = neu;
        fitem = new CTestItem(this, stufe);
        lies();
        return fitem;
    }
    void lies()
    {
        ++fgelesen;
        // 99999999 is shown as an empty field, and kunden_geaendert stores the same number for
        // text it cannot read, so a cleared field stays empty after a reload.
        const uint32_t n = fstufe->gib_anz_unterbr_kunden_direkt();
        fkunden->setText(n == 99999999 ? QString() : QString::number(n));
    }
    void aktiviere(bool an)
    {
        feditierbar = an;
        fkunden->setEnabled(an);
    }
    // Only announces the wish; the row neither hides nor deletes itself.
    void entfernen() { emit entferne_item_signal(fitem); }

    CVersorgungsstufen* fstufe = nullptr;
    CTestItem* fitem = nullptr;
    QLabel* fnummer = nullptr;
    QLineEdit* fkunden = nullptr;
    // Stays at -99 until setze_nummer is called, so a row that was never numbered can be told
    // apart.
    int fnummer_wert = -99;
    bool feditierbar = true;
    // Creation already counts as one read, so a single lese_werte_neu brings this to 2.
    int fgelesen = 0;
    bool fleistungsbezogen = false, fkundengenau = false, fneu = false;

signals:
    void entferne_item_signal(CUnterbrechungItem* aitem);
    void wert_geandert_signal();

private slots:
    void kunden_geaendert(const QString& text)
    {
        if (!feditierbar) return;
        bool ok = false;
        // "12" stores 12; an empty text, letters or "-1" fail to convert and store 99999999.
        const uint32_t n = text.toUInt(&ok);
        fstufe->setze_anz_unterbr_kunden_direkt(ok ? n : 99999999u);
        // Sent after the stage is written, so receivers read the new value.
        emit wert_geandert_signal();
    }
};

inline QWidget* CTestItem::gib_widget() { return fzeile; }
inline void CTestItem::setze_nummer(int nummer)
{
    fzeile->fnummer_wert = nummer;
    fzeile->fnummer->setText(QString::number(nummer));
}
inline void CTestItem::setze_editierbar(bool editierbar) { fzeile->aktiviere(editierbar); }
inline void CTestItem::lese_werte_neu() { fzeile->lies(); }

// Registers the stand-in row for every kind; the rows made are recorded.
// The destructor puts the registrations found back.
class CTestZeilen {
public:
    CTestZeilen()
    {
        for (EUnterbrechungsmodus art : arten()) {
            // The old registration must be fetched before it is replaced below; its position in
            // fvorher matches the kind's position in arten().
            fvorher.push_back(gib_unterbrechungszeile(art));
            const char* name = art == EUnterbrechungsmodus::NS   ? "UnterbrechungNS"
                               : art == EUnterbrechungsmodus::MS ? "UnterbrechungMS"
                               : art == EUnterbrechungsmodus::HS ? "UnterbrechungHS"
                                                                 : "UnterbrechungOE";
            // The factory captures this, so it must not be called after this object is gone; the
            // destructor replaces it in time.
            registriere_unterbrechungszeile(
                art, [this, name](QWidget* eltern, CVersorgungsstufen* stufe, bool lb, bool kg, bool neu, QWidget*) {
                    auto* zeile = new CTestZeile(eltern, QString::fromLatin1(name));
                    fzeilen.push_back(zeile);
                    return zeile->setze_unterbrechung(stufe, lb, kg, neu);
                });
        }
    }
    ~CTestZeilen()
    {
        for (size_t i = 0; i < arten().size(); ++i) registriere_unterbrechungszeile(arten()[i], fvorher[i]);
    }
    // A copy would restore the registrations a second time, and the factories would still fill the
    // original's list.
    CTestZeilen(const CTestZeilen&) = delete;
    CTestZeilen& operator=(const CTestZeilen&) = delete;

    // Not owned: the rows are children of the widget passed to the factory, and a pointer here
    // dangles once its row is deleted.
    std::vector<CTestZeile*> fzeilen;

private:
    static const std::vector<EUnterbrechungsmodus>& arten()
    {
        static const std::vector<EUnterbrechungsmodus> a{EUnterbrechungsmodus::NS, EUnterbrechungsmodus::MS,
                                                         EUnterbrechungsmodus::HS, EUnterbrechungsmodus::OE};
        return a;
    }
    std::vector<FUnterbrechungszeile> fvorher;
};

}  // namespace unterbrechung_test
