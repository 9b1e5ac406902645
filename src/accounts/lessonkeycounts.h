#pragma once
// How many keys each lesson of the course introduces, per layout: the account window
// counts the symbols mastered from them and the lesson window the symbols learned.

namespace quindle {

constexpr int kCourseLessons = 21;

// Lesson 1-21 of a layout (0-5); 0 outside those ranges.
int lessonKeyCount(int layout, int lesson);
// The sum over the 21 lessons minus one: the space of lesson 21 is not a new key.
int courseKeyTotal(int layout);

} // namespace quindle
