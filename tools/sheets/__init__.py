"""Contact sheets: baked pictures and rigs drawn without the game."""
