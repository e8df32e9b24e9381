// The list mode of a water fault's supply-interruption page: builds the
// summary block, the header and one row per stage (row mode) or the stage
// table (table mode), and carries out the requests of the summary block and
// the rows directly on the fault's stages.
#pragma once

#include <QObject>

#include <vector>

class CWasserStoerung;
class CWasserStoerungErfassungWidget;
class CWasserUnterbr_widget;
class CWasserUnterbrechContainerWidget;
class CWasserUnterbritem_widget;
class CWasserUnterbrkopf_widget;
class CWasserVU_liste;
class CWasserVersorgungsstufen;
class QGridLayout;
class QWidget;

// Ties a stage to the row that shows it.
class CWasserUnterbrechungItem {
public:
    explicit CWasserUnterbrechungItem(CWasserVersorgungsstufen* astufe) : fstufe(astufe) {}
    virtual ~CWasserUnterbrechungItem() = default;
    // The base has no row and answers null, so callers test the result before closing it.
    virtual QWidget* gib_widget() { return nullptr; }
    virtual void ohne_wirkung(int) {}
    virtual void setze_nummer(int) {}
    virtual void setze_schreibgeschuetzt(bool) {}
    CWasserVersorgungsstufen* gib_vustufe() const { return fstufe; }

protected:
    CWasserVersorgungsstufen* fstufe = nullptr;
    QWidget* fwidget = nullptr;
};

// Passes number and write protection on to the row widget. The row creates its item in
// setze_stufe; the mode stores it in fitems and deletes it.
class CWasserUnterbrechungItemStd : public CWasserUnterbrechungItem {
public:
    CWasserUnterbrechungItemStd(CWasserUnterbritem_widget* azeile, CWasserVersorgungsstufen* astufe)
        : CWasserUnterbrechungItem(astufe), fzeile(azeile)
    {
    }
    QWidget* gib_widget() override;
    void setze_nummer(int nummer) override;
    void setze_schreibgeschuetzt(bool bwrite) override;
    CWasserUnterbritem_widget* gib_zeile() const { return fzeile; }

private:
    // Not owned: deleting the item leaves the widget alone, so the row has to be closed
    // separately.
    CWasserUnterbritem_widget* fzeile = nullptr;
};

// Holds the state shared by the modes and answers most requests with empty slots. It is abstract
// through setze_stoerung, which a derived mode has to implement to build the page.
class CWasserUnterbrechungModus : public QObject {
    Q_OBJECT
public:
    CWasserUnterbrechungModus(QGridLayout* alayout, QWidget* aseite, CWasserUnterbrechContainerWidget* acontainer);
    ~CWasserUnterbrechungModus() override;

    virtual int gib_anzahl() const;
    // Out of range throws std::out_of_range.
    virtual CWasserUnterbrechungItem* gib_item(int position) const;

    // Whether a form is set also decides what a row's removal does: with null,
    // schliesse_widget_signal follows it.
    void setze_erfassungswidget(CWasserStoerungErfassungWidget* aform) { ferfassung = aform; }
    CWasserStoerungErfassungWidget* gib_erfassungswidget() const { return ferfassung; }
    // The container's table-mode flag.
    bool ist_listenmodus() const;
    int nummeriere_items();

    CWasserStoerung* gib_stoerung() const { return fstoerung; }
    CWasserUnterbrechContainerWidget* gib_container() const { return fcontainer; }
    CWasserVU_liste* gib_vu_liste() const { return fliste; }
    CWasserUnterbrkopf_widget* gib_kopf() const { return fkopf; }
    CWasserUnterbr_widget* gib_summenblock() const { return fsummen; }

signals:
    void schliesse_widget_signal();

public slots:
    virtual int setze_schreibgeschuetzt(bool bwrite);
    // Takes the base item type, so the slot of the same name in CWasserUnterbrechungModusStd is a
    // separate overload and not an override. That is why the signal there is connected with
    // qOverload.
    virtual void entferne_item_slot(CWasserUnterbrechungItem* aitem);
    virtual void LoescheAlleVU_slot() {}
    virtual void neue_unterbrechung_slot() {}
    // With avustufe null the whole fault is shown, otherwise just that stage. The result is the
    // number of rows.
    virtual int setze_stoerung(CWasserStoerung* astoerung, CWasserVersorgungsstufen* avustufe = nullptr,
                               QWidget* astoeerf = nullptr) = 0;
    virtual void wert_geandert_slot() {}
    virtual int refreshVersorgung_slot() { return 0; }
    void vu_liste_refresh();

protected:
    CWasserStoerung* fstoerung = nullptr;
    // Only handed on, to rows, table and stage dialog.
    QWidget* fstoeerf = nullptr;
    CWasserUnterbrechContainerWidget* fcontainer = nullptr;
    QGridLayout* flayout = nullptr;
    QWidget* fseite = nullptr;
    // Null unless the page was built as a table.
    CWasserVU_liste* fliste = nullptr;
    CWasserStoerungErfassungWidget* ferfassung = nullptr;
    CWasserUnterbrkopf_widget* fkopf = nullptr;
    CWasserUnterbr_widget* fsummen = nullptr;
    // Owns its items through raw pointers. An item that leaves the vector must be deleted by
    // whoever takes it out, and its position gives the number shown in the row.
    std::vector<CWasserUnterbrechungItemStd*> fitems;
};

class CWasserUnterbrechungModusStd : public CWasserUnterbrechungModus {
    Q_OBJECT
public:
    using CWasserUnterbrechungModus::CWasserUnterbrechungModus;

    int gib_anzahl() const override;
    CWasserUnterbrechungItem* gib_item(int position) const override;

public slots:
    int setze_schreibgeschuetzt(bool bwrite) override;
    void LoescheAlleVU_slot() override;
    void neue_unterbrechung_slot() override;
    // Default arguments follow the static type of the caller, so they have to stay the same as in
    // the base declaration.
    int setze_stoerung(CWasserStoerung* astoerung, CWasserVersorgungsstufen* avustufe = nullptr,
                       QWidget* astoeerf = nullptr) override;
    void wert_geandert_slot() override;
    int refreshVersorgung_slot() override;
    // A stage the fault does not hold is logged, never thrown on.
    virtual void entferne_item_slot(CWasserUnterbrechungItemStd* aitem);

private:
    // Creates, registers and connects a row but does not number it; callers run nummeriere_items
    // afterwards.
    CWasserUnterbritem_widget* neue_zeile(CWasserVersorgungsstufen* astufe, const char* name, bool aneu);
    // Removes the rows only and leaves the fault's stages untouched.
    void schliesse_zeilen();
};
