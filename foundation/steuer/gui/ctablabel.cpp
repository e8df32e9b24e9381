/*
 * A QLabel subclass with its own meta-object; it adds no behaviour to the base class.
 */
#include "foundation/steuer/gui/ctablabel.h"

CTabLabel::CTabLabel(QWidget* eltern) : QLabel(eltern) {}

CTabLabel::~CTabLabel() = default;
