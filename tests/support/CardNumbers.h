#pragma once
// Card numbers by rank (1 ace .. 13 king) and suit, for laying out a deck.

inline int Hearts(int rank) {
    return rank;
}
inline int Diamonds(int rank) {
    return 13 + rank;
}
inline int Clubs(int rank) {
    return 26 + rank;
}
inline int Spades(int rank) {
    return 39 + rank;
}
