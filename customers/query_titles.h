// The titles of the customer master's eight query fields ("KORVUQFD.DTA"):
// shown as the labels of rows 16 to 23 of the customer form, and renamed
// in the "   Customer Query Definition " box (F4 on the form).
#pragma once

namespace korvu {

class Frame;

// Title k and ":" at row 15 + k, column 4, in SCRCOLOR on black (the
// defaults "Query Field #k" while the file is empty; nothing is written).
void showQueryTitles(Frame& frame);

// The title editor. An empty file first gets the eight default titles;
// leaving writes every title (a blank one as its default) under lock 100,
// and puts the screen back.
void editQueryTitles(Frame& frame);

}  // namespace korvu
