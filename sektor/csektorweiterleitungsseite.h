// The behaviour of the sectors' forwarding page: nine rows bound to the
// fault's addressee and time columns, list mode by the staff lists, the time
// pre-filled from the report day, take-over of the current time, clearing,
// and the completeness check after rows 1, 2 and the repair's end. Every
// change goes straight into the fault; the form saves it.
#pragma once

#include <QWidget>

#include <array>

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CSektorStoerungsDatensatz;
class CZeitVDN;
class QPushButton;
class ui_SektorWeiterleitung;

class CSektorWeiterleitungsseite : public QWidget {
    Q_OBJECT
public:
    // The fault's columns: addressees of rows 1 to 9; times of rows 1 to 9,
    // then hazard averted, repair finished and work done; the report time.
    struct SSpalten {
        std::array<int, 9> an{};
        std::array<int, 12> zeit{};
        int meldezeit = -1;
    };

    CSektorWeiterleitungsseite(QWidget* parent, Qt::WindowFlags fl);
    ~CSektorWeiterleitungsseite() override;

    // The time a clear button writes (day 0, month 0, year 3001).
    static CZeitVDN gib_leere_zeit();

    void blockiere_signale(bool ablockSignals);
    bool ist_blockiert() const { return fblockiert; }
    // A list row (1 to 4, 8, 9) shows its list instead of its line edit.
    bool ist_listenmodus(int zeile) const;

protected:
    // Binds the built form's rows to the columns, sets icons and colours,
    // the list mode and the connections.
    void richte_ein(ui_SektorWeiterleitung& form, const SSpalten& spalten);
    // Shows the record's rows; writes nothing into it.
    void zeige_datensatz(CSektorStoerungsDatensatz* datensatz);
    // The sector's check run and the fault's report year.
    virtual void pruefe() = 0;
    virtual int gib_berichtsjahr() const = 0;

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
    };

    bool ist_aktiv() const { return fdatensatz && !fblockiert; }
    bool zeigt_liste(const SZeile& z) const;

    std::array<SZeile, 12> fzeilen;
    int fmeldezeit = -1;
    CSektorStoerungsDatensatz* fdatensatz = nullptr;
    bool fblockiert = false;
};
