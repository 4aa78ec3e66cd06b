// Sections for tests/mutate.sh -s (see check.sh): each line of code is
// marked with the key of the section that holds it. Never compiled.
int x;

void f() {
  x += 1;  // in none
}

// ---- The fill ----
void g() {
  x += 1;  // in fill
  x -= 1;  // in fill
}

// ---- The fill's lanes ----
void h() {
  x += 1;  // in lanes
}
// ---- Reading the input ----
void r() {
  x += 1;  // in reading
}
// ---- The end ----
void k() {
  x += 1;  // in end
}
int y = 1;  // in end
