// Written against the tree's format: two-space indents and the pointer by the name.
int first(const int *values) {
  return values[0];
}
