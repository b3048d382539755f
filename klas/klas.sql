-- The class server of Zwenteren: every answer of every child of every class, the score entries of
-- the classes' top tens, a view for the school's own reports and the two roles.
--
-- `zwenteren --klas-opzetten` runs this file in one transaction: each step whose number is above
-- the database's schema_versie, in order, then the part after "-- rechten" (roles and grants)
-- every time. A new version adds a step at the end and never changes an old one.

-- stap 1
CREATE TABLE antwoord (
    id uuid PRIMARY KEY,                 -- made by the program: a resent answer is stored once
    volgnummer bigserial NOT NULL UNIQUE, -- the order in which the server received them
    klas text NOT NULL,
    naam text NOT NULL,
    moment timestamptz NOT NULL,
    doelgetal integer NOT NULL,
    niveau integer NOT NULL,
    gegeven text NOT NULL,
    juist_antwoord text NOT NULL,
    antwoord text,                        -- NULL: the time ran out
    juist boolean NOT NULL,
    punten integer NOT NULL,
    score integer NOT NULL,               -- the running score after this answer
    duur_ms bigint NOT NULL,
    getimed boolean NOT NULL,
    versie text NOT NULL,
    ontvangen timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX antwoord_per_kind ON antwoord (klas, naam, moment);

-- Every answer offers its running score to the class's top ten, as to the score file. The top
-- ten is the ten highest entries, the earlier one first among equals: what one shared score file
-- would hold after the same entries. An entry of 0 never enters.
CREATE TABLE score (
    antwoord uuid PRIMARY KEY REFERENCES antwoord (id) ON DELETE CASCADE,
    volgnummer bigserial NOT NULL UNIQUE,
    klas text NOT NULL,
    naam text NOT NULL,
    score integer NOT NULL CHECK (score > 0),
    niveau integer NOT NULL
);
CREATE INDEX score_top_tien ON score (klas, score DESC, volgnummer);

-- One row per answer, for psql and spreadsheets.
CREATE VIEW antwoorden AS
    SELECT klas, naam, moment, doelgetal, niveau, gegeven, juist_antwoord, antwoord,
           antwoord IS NULL AS tijd_om, juist, punten, score, duur_ms, getimed, versie,
           id AS antwoord_id
    FROM antwoord;

-- stap 2
-- The classes each computer's login belongs to: the program's role sees and adds the answers and
-- score entries of those classes only; the teacher's role sees every class. The table owner (the
-- administrator) fills it: INSERT INTO klas_login VALUES ('groep6', 'groep 6').
CREATE TABLE klas_login (
    login name NOT NULL,
    klas text NOT NULL,
    PRIMARY KEY (login, klas)
);
ALTER TABLE klas_login ENABLE ROW LEVEL SECURITY;
ALTER TABLE antwoord ENABLE ROW LEVEL SECURITY;
ALTER TABLE score ENABLE ROW LEVEL SECURITY;
-- The view reads with the rights of whoever asks, so the rows each may see are the same there.
ALTER VIEW antwoorden SET (security_invoker = true);

-- rechten
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zwenteren_programma') THEN
        CREATE ROLE zwenteren_programma NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zwenteren_leerkracht') THEN
        CREATE ROLE zwenteren_leerkracht NOLOGIN;
    END IF;
END
$$;
-- The program: adds answers and score entries, reads the top ten and the progress.
GRANT SELECT ON schema_versie TO zwenteren_programma, zwenteren_leerkracht;
GRANT SELECT, INSERT ON antwoord, score TO zwenteren_programma;
GRANT USAGE ON SEQUENCE antwoord_volgnummer_seq, score_volgnummer_seq TO zwenteren_programma;
GRANT SELECT ON antwoorden TO zwenteren_programma;
-- The teacher: reads every class, removes a child.
GRANT SELECT, DELETE ON antwoord, score TO zwenteren_leerkracht;
GRANT SELECT ON antwoorden TO zwenteren_leerkracht;
-- Which rows each role may see and add; made anew each time, so a new version can change them.
GRANT SELECT ON klas_login TO zwenteren_programma, zwenteren_leerkracht;
DROP POLICY IF EXISTS eigen_login ON klas_login;
CREATE POLICY eigen_login ON klas_login TO zwenteren_programma USING (login = session_user);
DROP POLICY IF EXISTS elke_klas ON klas_login;
CREATE POLICY elke_klas ON klas_login TO zwenteren_leerkracht USING (true);
DROP POLICY IF EXISTS eigen_klas ON antwoord;
CREATE POLICY eigen_klas ON antwoord TO zwenteren_programma
    USING (klas IN (SELECT l.klas FROM klas_login l WHERE l.login = session_user))
    WITH CHECK (klas IN (SELECT l.klas FROM klas_login l WHERE l.login = session_user));
DROP POLICY IF EXISTS elke_klas ON antwoord;
CREATE POLICY elke_klas ON antwoord TO zwenteren_leerkracht USING (true);
DROP POLICY IF EXISTS eigen_klas ON score;
CREATE POLICY eigen_klas ON score TO zwenteren_programma
    USING (klas IN (SELECT l.klas FROM klas_login l WHERE l.login = session_user))
    WITH CHECK (klas IN (SELECT l.klas FROM klas_login l WHERE l.login = session_user));
DROP POLICY IF EXISTS elke_klas ON score;
CREATE POLICY elke_klas ON score TO zwenteren_leerkracht USING (true);
