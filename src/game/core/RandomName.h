// Display names for a player who signs in without a user name.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/random/Random.h"

class RandomName {
public:
    // 100 common English given names, then names from well-known fiction and composers.
    static constexpr std::array<std::string_view, 139> ListName = {
        "James",     "Mary",      "Robert",     "Patricia", "John",      "Jennifer",  "Michael",
        "Linda",     "William",   "Elizabeth",  "David",    "Barbara",   "Richard",   "Susan",
        "Joseph",    "Jessica",   "Thomas",     "Sarah",    "Charles",   "Karen",     "Christopher",
        "Nancy",     "Daniel",    "Lisa",       "Matthew",  "Betty",     "Anthony",   "Margaret",
        "Mark",      "Sandra",    "Donald",     "Ashley",   "Steven",    "Kimberly",  "Paul",
        "Emily",     "Andrew",    "Donna",      "Joshua",   "Michelle",  "Kenneth",   "Dorothy",
        "Kevin",     "Carol",     "Brian",      "Amanda",   "George",    "Melissa",   "Edward",
        "Deborah",   "Ronald",    "Stephanie",  "Timothy",  "Rebecca",   "Jason",     "Sharon",
        "Jeffrey",   "Laura",     "Ryan",       "Cynthia",  "Jacob",     "Kathleen",  "Gary",
        "Amy",       "Nicholas",  "Shirley",    "Eric",     "Angela",    "Jonathan",  "Helen",
        "Stephen",   "Anna",      "Larry",      "Brenda",   "Justin",    "Pamela",    "Scott",
        "Nicole",    "Brandon",   "Emma",       "Benjamin", "Samantha",  "Samuel",    "Katherine",
        "Gregory",   "Christine", "Frank",      "Debra",    "Alexander", "Rachel",    "Raymond",
        "Catherine", "Patrick",   "Carolyn",    "Jack",     "Janet",     "Dennis",    "Ruth",
        "Jerry",     "Maria",     "Sherlock",   "Watson",   "Gandalf",   "Frodo",     "Aragorn",
        "Hermione",  "Gatsby",    "Ahab",       "Ishmael",  "Quixote",   "Hamlet",    "Ophelia",
        "Juliet",    "Romeo",     "Heathcliff", "Darcy",    "Atticus",   "Pinocchio", "Tintin",
        "Dracula",   "Lisa",      "Mozart",     "Bach",     "Beethoven", "Chopin",    "Vivaldi",
        "Handel",    "Haydn",     "Brahms",     "Liszt",    "Verdi",     "Wagner",    "Debussy",
        "Ravel",     "Schubert",  "Dvorak",     "Grieg",    "Puccini",   "Scott",
    };

    // A uniformly chosen entry ("John" should an entry be empty). Draws from the shared random service's
    // "names" stream unless given another, so it never moves the draws of a fight.
    static std::string GetName();
    static std::string GetName(engine::Random& random);
};
