// The behaviour of the sectors' forwarding page: nine rows bound to the
// fault's addressee and time columns, list mode by the staff lists, the time
// pre-filled from the report day, take-over of the current time, clearing,
// and the completeness check after rows 1, 2 and the repair's end. Every
// change goes straight into the fault; the form saves it.
#pragma once

#include <QWidget>

#include <array>
#include <vector>

class CComboBox;
class CQString;
class CDatumLineEdit2;
class CLineEdit;
class CSektorStoerungsDatensatz;
class CZeitVDN;
class QPushButton;
struct SSektorWeiterleitungsfelder;

class CSektorWeiterleitungsseite : public QWidget {
    Q_OBJECT
public:
    // The fault's columns: addressees of rows 1 to 9; times of rows 1 to 9,
    // then hazard averted, repair finished and work done; the report time.
    struct SSpalten {
        std::array<int, 9> an{};
        std::array<int, 12> zeit{};
        int meldezeit = -1;
        // The take-over of work done stores the time without the field's
        // own report.
        bool erledigt_still = false;
    };
    // A further time of a sector's form (rows 13 and on): field, take-over
    // and clear button, column, and whether the checks run again.
    struct SZusatzzeit {
        CDatumLineEdit2* zeit = nullptr;
        QPushButton* jetzt = nullptr;
        QPushButton* leeren = nullptr;
        int spalte = -1;
        bool pruefen = false;
    };

    CSektorWeiterleitungsseite(QWidget* parent, Qt::WindowFlags fl);
    ~CSektorWeiterleitungsseite() override;

    // The time a clear button writes (day 0, month 0, year 3001).
    static CZeitVDN gib_leere_zeit();

    virtual void blockiere_signale(bool ablockSignals);
    bool ist_blockiert() const { return fblockiert; }
    // A list row (1 to 4, 8, 9) shows its list instead of its line edit.
    virtual bool ist_listenmodus(int zeile) const;

public slots:
    // Rows 1 to 9, then hazard averted, repair finished and work done.
    void um1_slot(bool) { zeit_geaendert(0); }
    void um2_slot(bool) { zeit_geaendert(1); }
    void um3_slot(bool) { zeit_geaendert(2); }
    void um4_slot(bool) { zeit_geaendert(3); }
    void um5_slot(bool) { zeit_geaendert(4); }
    void um6_slot(bool) { zeit_geaendert(5); }
    void um7_slot(bool) { zeit_geaendert(6); }
    void um8_slot(bool) { zeit_geaendert(7); }
    void um9_slot(bool) { zeit_geaendert(8); }
    void gefahrenabwehr_slot(bool) { zeit_geaendert(9); }
    void abgeschlossen_slot(bool) { zeit_geaendert(10); }
    void arbeit_erledigt_slot(bool) { zeit_geaendert(11); }
    void an1_slot() { an_geaendert(0); }
    void an2_slot() { an_geaendert(1); }
    void an3_slot() { an_geaendert(2); }
    void an4_slot() { an_geaendert(3); }
    void an5_slot() { an_geaendert(4); }
    void an6_slot() { an_geaendert(5); }
    void an7_slot() { an_geaendert(6); }
    void an8_slot() { an_geaendert(7); }
    void an9_slot() { an_geaendert(8); }
    void uebernahme1Slot() { uebernahme(0); }
    void uebernahme2Slot() { uebernahme(1); }
    void uebernahme3Slot() { uebernahme(2); }
    void uebernahme4Slot() { uebernahme(3); }
    void uebernahme5Slot() { uebernahme(4); }
    void uebernahme6Slot() { uebernahme(5); }
    void uebernahme7Slot() { uebernahme(6); }
    void uebernahme8Slot() { uebernahme(7); }
    void uebernahme9Slot() { uebernahme(8); }
    void uebernahmegefahrenabwehrSlot() { uebernahme(9); }
    void uebernahmeabgeschlossenSlot() { uebernahme(10); }
    void uebernahmearbeit_erledigtSlot() { uebernahme(11); }
    void clear1Slot() { leere(0); }
    void clear2Slot() { leere(1); }
    void clear3Slot() { leere(2); }
    void clear4Slot() { leere(3); }
    void clear5Slot() { leere(4); }
    void clear6Slot() { leere(5); }
    void clear7Slot() { leere(6); }
    void clear8Slot() { leere(7); }
    void clear9Slot() { leere(8); }
    void cleargefahrenabwehrSlot() { leere(9); }
    void clearabgeschlossenSlot() { leere(10); }
    void cleararbeit_erledigtSlot() { leere(11); }

protected:
    // Binds the built form's rows to the columns, sets icons and colours,
    // the list mode and the connections.
    void richte_ein(SSektorWeiterleitungsfelder& form, const SSpalten& spalten,
                    const std::vector<SZusatzzeit>& zusatz = {});
    // Shows the record's rows; writes nothing into it.
    void zeige_datensatz(CSektorStoerungsDatensatz* datensatz);
    // The sector's check run and the fault's report year.
    virtual void pruefe() = 0;
    virtual int gib_berichtsjahr() const = 0;
    // Of the row at index (0 to 8) that has a list: whether it shows the
    // list (default: by its staff list), the staff list it shows, and the
    // addressee an edit writes (false: none).
    virtual bool zeigt_liste(size_t index) const;
    virtual unsigned gib_listennummer(size_t index) const;
    virtual bool lies_an(size_t index, CQString& an) const;
    bool ist_aktiv() const { return fdatensatz && !fblockiert; }

    void zeit_geaendert(size_t index);
    void an_geaendert(size_t index);
    void uebernahme(size_t index);
    void leere(size_t index);

private:
    struct SZeile {
        CLineEdit* an = nullptr;
        CComboBox* liste = nullptr;
        CDatumLineEdit2* zeit = nullptr;
        QPushButton* jetzt = nullptr;
        QPushButton* leeren = nullptr;
        int an_spalte = -1;
        int zeit_spalte = -1;
        int listennummer = 0;
        bool pruefen = false;
        bool still = false;
    };

    bool zeigt_liste_in(size_t index) const;

    std::vector<SZeile> fzeilen;
    int fmeldezeit = -1;
    CSektorStoerungsDatensatz* fdatensatz = nullptr;
    bool fblockiert = false;
};
