/*
 * Joins one clock reading and a system random number into an id of plain decimals.
 */
#include "Ass/Ass_EquipmentId.h"

#include "Platform/Clock.h"

#include <QRandomGenerator>

QString Ass_EquipmentId::FunAss()
{
    const QDateTime now = Platform::Clock::now();
    const QDate d = now.date();
    const QTime t = now.time();
    const quint32 random = QRandomGenerator::system()->bounded(100000000u);
    // Nothing is zero-padded, so the length varies: 5 January 2024 starts the id with 202415.
    return QString::number(d.year()) + QString::number(d.month()) + QString::number(d.day()) +
           QString::number(t.hour()) + QString::number(t.minute()) + QString::number(t.second()) +
           QString::number(t.msec()) + QString::number(random);
}
