"""Bakes the packaged database from content/database/<Table>.json.

Each file is a list of rows. A row names only the columns it needs; `id` defaults to its place in the list, and a `db_`
column is written without the prefix, as plain JSON. The game adds the player's own tables when it opens the file.
"""

import json
import sqlite3
import tempfile
from contextlib import closing
from pathlib import Path

from .job import BakeError, parse_json

FILE_NAME = "pyx_database.db"
INTEGERS = {"id", "version", "error_code", "rarity", "min", "max", "random_each", "chance", "weight", "level", "exp",
            "reward_amount"}
# The primary key and the columns. A test holds them to the game's records.
TABLES = {
    "DBConfigVersion": ("name", "id name version config_set_name"),
    "DBGameConfig": ("id", "id version name value"),
    "DBErrorCode": ("id", "id error_code msg version msg_vn db_data"),
    "DBGachaBox": ("id", "id version boxId item icon tag rarity min max random_each chance weight db_data"),
    "DBShopItem": ("id", "id version name_code category prefab box a_cond e_cond cond_type db_data"),
    "DBPlayerLevel": ("id", "id level exp db_data db_rewards reward_amount"),
}


def create_table(database, table):
    key, columns = TABLES[table]
    declarations = (
        f"[{name}] {'integer' if name in INTEGERS else 'varchar'}{' primary key not null' if name == key else ''}"
        for name in columns.split()
    )
    database.execute(f"create table [{table}] ({', '.join(declarations)})")


def column_value(column, row, place):
    name = column.removeprefix("db_")
    if name != column:
        return json.dumps(row[name], separators=(",", ":"), ensure_ascii=False) if name in row else None
    kind = int if column in INTEGERS else str
    value = row.get(name, kind())
    if type(value) is not kind:
        raise BakeError(place, f'"{name}" must be {"a whole number" if kind is int else "a text"}')
    return value


def insert_rows(database, table, rows, file):
    if table not in TABLES:
        raise BakeError(file, "names no table; they are " + ", ".join(TABLES))
    if not isinstance(rows, list) or not all(isinstance(row, dict) for row in rows):
        raise BakeError(file, "must be a list of objects")
    columns = TABLES[table][1].split()
    for number, row in enumerate(rows, 1):
        place = f"{file}: row {number}"
        if unknown := row.keys() - {column.removeprefix("db_") for column in columns}:
            raise BakeError(place, f'there is no column "{min(unknown)}"')
        values = [column_value(column, {"id": number, **row}, place) for column in columns]
        try:
            database.execute(f"insert into [{table}] values ({', '.join('?' * len(columns))})", values)
        except sqlite3.IntegrityError as error:
            raise BakeError(place, error) from None


def bake(job):
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / FILE_NAME
        with closing(sqlite3.connect(file)) as database:
            database.execute("pragma synchronous = off")
            for table in TABLES:
                create_table(database, table)
            for source in job.sources("content/database", "*.json"):
                place = job.place(source)
                insert_rows(database, source.stem, parse_json(source.read_bytes(), place), place)
            database.commit()
        job.write(FILE_NAME, file.read_bytes())
