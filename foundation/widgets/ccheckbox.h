// Check box that carries a name text and reports each state change with
// itself.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QCheckBox>

class CCheckBox : public QCheckBox {
    Q_OBJECT
public:
    // name null: an empty name text.
    CCheckBox(const QString& text, QWidget* eltern, const char* name = nullptr);
    ~CCheckBox() override;

    CQString fname;

signals:
    void state_Changed(CCheckBox* box);

public slots:
    // Emits state_Changed; the state itself is not passed on.
    void slot_stat(int astate);
};
